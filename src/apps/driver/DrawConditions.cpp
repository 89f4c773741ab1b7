#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Opacity.hpp"
#include "apps/driver/Target.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

#include <fmt/format.h>

// Which of two things of the world a player sees in front, where they overlap.
namespace driver {
namespace {

using namespace engine;

const Condition drawnOver("drawn TARGET over TARGET", [](Arguments& words) -> Condition::Check {
    const Target front(words);
    if (!words.Skip("over")) {
        throw Failure("write: drawn THING over THING");
    }
    const Target back(words);
    // Of several of one name, such as the plants of a town, those that overlap are held to it.
    return [front, back]() -> std::optional<std::string> {
        const DrawOrder::Hold order;
        bool overlaps = false;
        for (const auto& before : front.Matches()) {
            for (const auto& behind : back.Matches()) {
                const std::optional<bool> over = DrawnOver(*before, *behind);
                if (over && !*over) {
                    return fmt::format("{} is drawn behind {}", before->Path(), behind->Path());
                }
                overlaps = overlaps || over.has_value();
            }
        }
        return overlaps ? std::nullopt : std::optional("they do not overlap on the screen");
    };
});

// Of several of one name, such as everyone on a sofa, any two in one another answer.
const Condition inOneAnother("in one another TARGET TARGET", [](Arguments& words) -> Condition::Check {
    const Target first(words);
    const Target second(words);
    return [first, second]() -> std::optional<std::string> {
        const DrawOrder::Hold order;
        std::string nearest = "they do not meet on the screen";
        for (const auto& one : first.Matches()) {
            for (const auto& other : second.Matches()) {
                if (one == other) {
                    continue;
                }
                if (AreDrawnInOneAnother(*one, *other)) {
                    return std::nullopt;
                }
                if (const std::optional<float> share = ShareDrawnInOneAnother(*one, *other)) {
                    nearest = fmt::format("{} and {} meet over only {:.1f} % of the smaller", one->Path(),
                                          other->Path(), *share * 100);
                }
            }
        }
        return nearest;
    };
});

/// What of the matches is drawn, with where.
std::vector<std::pair<Ref<Node>, Bounds>> DrawnMatches(const Target& target) {
    std::vector<std::pair<Ref<Node>, Bounds>> drawn;
    for (const auto& node : target.Matches()) {
        if (const std::optional<Bounds> area = DrawnArea(*node)) {
            drawn.emplace_back(node, *area);
        }
    }
    return drawn;
}

// With a distance, two that all but touch fail too: a plate that nearly meets a pill reads as part of it.
const Condition apart("apart TARGET TARGET [by PIXELS]", [](Arguments& words) -> Condition::Check {
    const Target first(words);
    const Target second(words);
    const float gap = words.Skip("by") ? words.Number("a distance in pixels") : 0;
    return [first, second, gap]() -> std::optional<std::string> {
        const DrawOrder::Hold order;
        const auto firsts = DrawnMatches(first);
        const auto seconds = DrawnMatches(second);
        for (const auto& [one, oneArea] : firsts) {
            for (const auto& [other, otherArea] : seconds) {
                const Bounds overlap{glm::max(oneArea.min, otherArea.min - gap),
                                     glm::min(oneArea.max, otherArea.max + gap)};
                if (one == other || overlap.Size().x <= 0 || overlap.Size().y <= 0) {
                    continue;
                }
                if (gap <= 0) {
                    return fmt::format("{} overlaps {}", one->Path(), other->Path());
                }
                const Vec2 between =
                    glm::max(glm::max(oneArea.min - otherArea.max, otherArea.min - oneArea.max), Vec2(0));
                return fmt::format("{} is {:.0f} pixels from {}, not {:.0f}", one->Path(),
                                   glm::max(between.x, between.y), other->Path(), gap);
            }
        }
        return std::nullopt;
    };
});

/// A picture of an interface that covers the screen, such as a window's panel; not the world's own bubbles.
bool IsOverlay(const Node& drawn) {
    const Ref<Canvas> canvas = Canvas::RootOf(drawn);
    const Ref<Image> image = drawn.GetComponent<Image>();
    return canvas && canvas->Mode() == CanvasMode::Overlay && !(image && image->IsBlank());
}

// Only what the interface draws hides a thing here: a window's touch area that spans the screen and draws
// nothing does not, so this holds beside a say window, where every point of the screen is the window's.
const Condition inSight("in sight TARGET", [](Arguments& words) -> Condition::Check {
    const Target target(words);
    return [target]() -> std::optional<std::string> {
        constexpr float edgePixels = 1;
        const DrawOrder::Hold order;
        const auto drawn = DrawnMatches(target);
        if (drawn.empty()) {
            return target.Obstacle();
        }
        const Bounds screen = ScreenArea();
        Opacity opacity;
        for (const auto& [node, area] : drawn) {
            if (glm::any(glm::lessThan(area.min, screen.min + edgePixels)) ||
                glm::any(glm::greaterThan(area.max, screen.max - edgePixels))) {
                return node->Path() + " is cut off by the edge of the screen";
            }
            // A soft light, such as the one behind a speaker's portrait, hides only where its heart is
            // opaque.
            const auto hides = [&, area = area](const Node& drawn) {
                const Ref<Image> image = drawn.GetComponent<Image>();
                const std::optional<Bounds> shown = DrawnArea(drawn);
                return IsOverlay(drawn) && (!image || !shown || opacity.HidesAny({image, *shown}, area));
            };
            if (const Ref<Node> over = DrawnOverAny(*node, hides)) {
                return fmt::format("{} is drawn over {}", over->Path(), node->Path());
            }
        }
        return std::nullopt;
    };
});

} // namespace
} // namespace driver
