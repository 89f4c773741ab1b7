/*
 * Turns the words that name a target into nodes or a point of the screen, and answers whether it
 * can be seen or touched. A target is quoted text, a point such as 120,40, or a path of node names
 * parted by slashes. Matches searches again at each question, so a check follows nodes that come
 * and go. The conditions wrap these answers: nothing means that the condition holds, and text
 * tells why it does not.
 */
#include "apps/driver/Target.hpp"

#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Sight.hpp"
#include "engine/base/Text.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace driver {

using namespace engine;

namespace {

std::optional<Vec2> ParsePoint(const std::string& text) {
    const std::vector<std::string> axes = Split(text, ',');
    const std::optional<float> x = ParseFloat(axes.front());
    const std::optional<float> y = ParseFloat(axes.back());
    // With a single piece, front and back are the same number, so the count of pieces is what
    // refuses "7". "1,2,3" is refused likewise, and "120,40" gives (120, 40).
    return axes.size() == 2 && x && y ? std::optional(Vec2(*x, *y)) : std::nullopt;
}

/// A star stands for any run of characters.
bool Fits(std::string_view text, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos || !text.starts_with(pattern.substr(0, star))) {
        // With a star in the pattern this is reached only when the start differs, and then the
        // comparison is false as well.
        return text == pattern;
    }
    // The end of the text is tried too, so a star may stand for nothing: "But*" fits "But". For
    // "Button12" against "But*2" the tails "ton12", "on12" and so on are tried until "2" fits.
    for (std::size_t skipped = star; skipped <= text.size(); ++skipped) {
        if (Fits(text.substr(skipped), pattern.substr(star + 1))) {
            return true;
        }
    }
    return false;
}

bool NameFits(const Node& node, std::string_view pattern) {
    constexpr std::string_view cloneMark = "(Clone)";
    const std::string_view name = node.Name();
    // A name that ends in the mark fits with or without it: "Lamp(Clone)" fits both "Lamp" and
    // "Lamp(Clone)".
    return Fits(name, pattern) ||
           (name.ends_with(cloneMark) && Fits(name.substr(0, name.size() - cloneMark.size()), pattern));
}

/// The last name is the node's own. The others are its ancestors' in order, though not all need be given.
bool PathFits(const Node& node, std::span<const std::string> names) {
    if (!NameFits(node, names.back())) {
        return false;
    }
    // Counts the names still to be found, the last first. For "Canvas/Button" on a button under
    // Canvas/Panel, Panel leaves it at 1 and Canvas brings it to 0. Taking the nearest ancestor
    // that fits leaves the most ancestors for the names before it.
    std::size_t left = names.size() - 1;
    for (Ref<Node> above = node.Parent(); above && left > 0; above = above->Parent()) {
        left -= NameFits(*above, names[left - 1]) ? 1 : 0;
    }
    return left == 0;
}

void Collect(const Node& parent, std::span<const std::string> names, Inactive inactive,
             std::vector<Ref<Node>>& found) {
    for (const auto& child : parent.OwnedChildren()) {
        // Skips the whole branch, since nothing below an inactive node is active in the hierarchy.
        if (inactive == Inactive::Skip && !child->ActiveInHierarchy()) {
            continue;
        }
        if (PathFits(*child, names)) {
            found.emplace_back(child.get());
        }
        // Goes on below a match, so nested matches are found as well, each after its ancestor.
        Collect(*child, names, inactive, found);
    }
}

const Condition visible("visible TARGET", [](Arguments& words) -> Condition::Check {
    return [target = Target(words)] {
        return target.IsVisible() ? std::nullopt : std::optional(target.Obstacle());
    };
});

// Holds as well when nothing matches the target or its point is off the screen.
const Condition hidden("hidden TARGET", [](Arguments& words) -> Condition::Check {
    return [target = Target(words)] {
        return target.IsVisible() ? std::optional<std::string>("it is visible") : std::nullopt;
    };
});

const Condition reachable("reachable TARGET", [](Arguments& words) -> Condition::Check {
    return [target = Target(words)] {
        return target.ReachablePoint() ? std::nullopt : std::optional(target.Obstacle());
    };
});

const Condition uncovered("uncovered TARGET", [](Arguments& words) -> Condition::Check {
    return [target = Target(words)] { return target.Cover(); };
});

const Condition inside("inside TARGET TARGET", [](Arguments& words) -> Condition::Check {
    return [inner = Target(words), outer = Target(words)]() -> std::optional<std::string> {
        // Each edge may reach out by this much: with a frame that starts at 100, a left edge at
        // 99.2 passes and one at 98.5 fails.
        constexpr float slackPixels = 1;
        const auto drawn = inner.DrawnArea();
        const auto frame = outer.DrawnArea();
        if (!drawn || !frame) {
            return std::string(drawn ? "the second" : "the first") + " is not drawn";
        }
        if (glm::any(glm::lessThan(drawn->min, frame->min - slackPixels)) ||
            glm::any(glm::greaterThan(drawn->max, frame->max + slackPixels))) {
            return fmt::format(
                "it reaches {:.0f},{:.0f} to {:.0f},{:.0f}, beyond {:.0f},{:.0f} to {:.0f},{:.0f}",
                drawn->min.x, drawn->min.y, drawn->max.x, drawn->max.y, frame->min.x, frame->min.y,
                frame->max.x, frame->max.y);
        }
        return std::nullopt;
    };
});

const Condition whole("whole TARGET", [](Arguments& words) -> Condition::Check {
    return [target = Target(words)]() -> std::optional<std::string> {
        const auto nodes = target.Matches();
        if (nodes.empty()) {
            return "there is no such node";
        }
        // Only the first match is measured, by its whole rectangle rather than its drawn area, and
        // without slack.
        const Bounds area = Rect::Of(*nodes.front()).ScreenBounds();
        const Bounds screen = ScreenArea();
        if (glm::any(glm::lessThan(area.min, screen.min)) ||
            glm::any(glm::greaterThan(area.max, screen.max))) {
            return fmt::format("it spans {:.0f},{:.0f} to {:.0f},{:.0f}", area.min.x, area.min.y, area.max.x,
                               area.max.y);
        }
        return std::nullopt;
    };
});

// Every button of the interface in sight must take a fingertip.
const Condition targets("targets >= PIXELS", [](Arguments& words) -> Condition::Check {
    // The words are checked while the condition is read, so a malformed one throws before the
    // check exists.
    if (words.Word("a comparison: >=") != ">=") {
        throw Failure("targets are compared with >=");
    }
    const std::optional<float> pixels = ParseFloat(words.Word("a size in pixels"));
    if (!pixels) {
        throw Failure("a size is a number of pixels");
    }
    return [pixels = *pixels] { return Sight::SmallTarget(pixels); };
});

// Words are read on the device's own screen: their height counts in its pixels, after shrinking to fit.
const Condition letters("letters TARGET >= PIXELS", [](Arguments& words) -> Condition::Check {
    Target target(words);
    if (words.Word("a comparison: >=") != ">=") {
        throw Failure("letters are compared with >=");
    }
    const std::optional<float> pixels = ParseFloat(words.Word("a size in pixels"));
    if (!pixels) {
        throw Failure("a size is a number of pixels");
    }
    return [target, pixels = *pixels]() -> std::optional<std::string> {
        int seen = 0;
        for (const Ref<Node>& node : target.Matches()) {
            const Ref<engine::Text> text = node->GetComponent<engine::Text>();
            if (!text || !driver::DrawnArea(*node)) {
                continue;
            }
            const Rect& rect = Rect::Of(*node);
            const float local = rect.LocalBounds().Size().y;
            // A rectangle 40 high that covers 80 pixels gives a scale of 2, so letters fitted to
            // 18 count as 36 pixels. One without height gives 0, which fails any size above 0.
            const float scale = local > 0 ? rect.ScreenBounds().Size().y / local : 0;
            const float height = text->GetLayout().FittedSize() * scale;
            if (height < pixels) {
                return fmt::format("\"{}\" is {:.1f} pixels high", text->PlainText(), height);
            }
            ++seen;
        }
        return seen > 0 ? std::nullopt : std::optional<std::string>("no such text is drawn");
    };
});

} // namespace

// NextIsQuoted must be asked before Word takes the word, and the point needs both results, so the
// members have to be declared in this order. A quoted "120,40" stays text.
Target::Target(Arguments& words)
    : isText(words.NextIsQuoted()),
      name(words.Word("a target")),
      point(isText ? std::nullopt : ParsePoint(name)) {}

std::optional<Bounds> Target::DrawnArea() const {
    for (const Ref<Node>& node : Matches()) {
        if (const auto area = driver::DrawnArea(*node)) {
            return area;
        }
    }
    return std::nullopt;
}

bool Target::IsVisible() const {
    return point ? Middle().has_value() : std::ranges::any_of(Matches(), [](Ref<Node> node) {
        return driver::DrawnArea(*node).has_value();
    });
}

std::optional<Vec2> Target::Middle() const {
    if (point) {
        return ScreenArea().Contains(*point) ? point : std::nullopt;
    }
    for (const Ref<Node>& node : Matches()) {
        if (const std::optional<Bounds> area = AimedArea(*node)) {
            return area->Center();
        }
    }
    return std::nullopt;
}

std::optional<Vec2> Target::ReachablePoint() const {
    // For a point, being on the screen is enough; nothing is asked about what lies there.
    if (point) {
        return Middle();
    }
    for (const Ref<Node>& node : Matches()) {
        if (const std::optional<Vec2> reached = Sight::ReachablePoint(*node)) {
            return reached;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Target::Cover() const {
    const std::vector<Ref<Node>> matches = Matches();
    if (point || matches.empty()) {
        return Obstacle();
    }
    std::optional<std::string> first;
    for (const Ref<Node>& node : matches) {
        std::optional<std::string> cover = Sight::Cover(*node);
        // One match free of cover is enough; otherwise the cover of the first match is reported.
        if (!cover) {
            return std::nullopt;
        }
        first = first ? first : std::move(cover);
    }
    return first;
}

std::string Target::Obstacle() const {
    // Past this branch a point can only be off the screen, since it counts as visible exactly when
    // it has a middle.
    if (const std::optional<Vec2> middle = Middle(); middle && IsVisible()) {
        if (!EventSystem::Enabled()) {
            return "touch is switched off";
        }
        const Ref<Node> cover = EventSystem::NodeAt(*middle);
        return cover ? Format("{0} is covered by {1}", name, cover->Path()) : name + " takes no touches";
    }
    if (point) {
        return name + " is off the screen";
    }
    if (isText) {
        return Format("no text on the screen reads \"{0}\"", name);
    }
    if (const auto active = Matches(); !active.empty()) {
        return active.front()->Path() + " is off the screen, clipped or transparent";
    }
    // Searches again with inactive nodes, to tell a node that is switched off from a name that
    // nothing bears.
    const auto inactive = Matches(Inactive::Include);
    return inactive.empty() ? "there is no node " + name : inactive.front()->Path() + " is inactive";
}

std::vector<Ref<Node>> Target::Matches(Inactive inactive) const {
    std::vector<Ref<Node>> found;
    if (!isText) {
        for (const auto& scene : Scenes::World().OwnedChildren()) {
            // Collect tests what lies below the scene, not the scene's own node. The split names
            // last until the call returns, as long as the span that views them.
            Collect(*scene, Split(name, '/'), inactive, found);
        }
        return found;
    }
    // Quoted text is looked up among the labels, where the inactive argument has no say.
    for (const Sight::Label& label : Sight::Labels()) {
        if (Fits(label.text, name)) {
            found.push_back(label.node);
        }
    }
    return found;
}

} // namespace driver
