#include "apps/driver/Sight.hpp"

#include "apps/driver/Areas.hpp"
#include "engine/base/Text.hpp"
#include "engine/input/EventSystem.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

#include <fmt/format.h>

namespace driver::Sight {

using namespace engine;

namespace {

/// Fractions of an area at which a touch is tried, the middle first.
constexpr float probes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

template <class Test>
std::optional<Vec2> FindPoint(Node& node, const Test& test) {
    const std::optional<Bounds> area = AimedArea(node);
    if (!area) {
        return std::nullopt;
    }
    for (const float y : probes) {
        for (const float x : probes) {
            if (const Vec2 point = area->min + area->Size() * Vec2(x, y); test(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::string Line(Vec2 point, const Node& node, std::string_view note) {
    const std::string place = fmt::format("{:.0f},{:.0f}", point.x, point.y);
    return fmt::format("  {:<10}{}{}\n", place, Replace(node.Path(), "(Clone)", ""), note);
}

/// The pixels in which a finger reaches the node: the reach of each graphic of it that catches touches.
std::optional<Bounds> TouchArea(const Node& node) {
    std::optional<Bounds> area;
    for (const auto graphic : node.GetComponentsInChildren<Graphic>()) {
        if (!graphic->RaycastTarget()) {
            continue;
        }
        const Bounds reach = graphic->TouchBounds();
        const Vec2 corners[] = {
            Canvas::WorldToScreen(graphic->GetNode(), graphic->GetNode().LocalToWorld({reach.min, 0})),
            Canvas::WorldToScreen(graphic->GetNode(), graphic->GetNode().LocalToWorld({reach.max, 0}))};
        const Bounds pixels{glm::min(corners[0], corners[1]), glm::max(corners[0], corners[1])};
        area = area ? Bounds{glm::min(area->min, pixels.min), glm::max(area->max, pixels.max)} : pixels;
    }
    return area;
}

} // namespace

std::vector<Label> Labels() {
    std::vector<Label> labels;
    for (const auto& [text, area] : Text::AllVisible()) {
        const std::string line =
            Join(Split(Replace(text->PlainText(), "\n", " "), ' ', EmptyParts::Remove), " ");
        if (!line.empty()) {
            labels.push_back({text->GetNode(), line, area.Center()});
        }
    }
    std::ranges::reverse(labels);
    return labels;
}

std::optional<Vec2> ReachablePoint(Node& node) {
    // A screen that is still opening takes the touch and does nothing with it.
    if (!engine::CanvasGroup::AllowsInteraction(node)) {
        return std::nullopt;
    }
    const engine::DrawOrder::Hold order;
    if (const auto point = FindPoint(node, [&](Vec2 tried) { return EventSystem::Reaches(tried, node); })) {
        return point;
    }
    // What has no handler may still be watched by code that polls, as long as nothing lies over it.
    const bool listens = std::ranges::any_of(EventSystem::AllHandlers(), [&](Ref<Node> handler) {
        return node.IsWithin(*handler) || handler->IsWithin(node);
    });
    if (listens || !EventSystem::Enabled()) {
        return std::nullopt;
    }
    return FindPoint(node, [](Vec2 tried) { return !EventSystem::NodeAt(tried); });
}

std::optional<std::string> Cover(Node& node, Blank blank) {
    constexpr float edgePixels = 1;
    const std::optional<Bounds> area = AimedArea(node);
    if (!area) {
        return node.Path() + " is off the screen";
    }
    const Bounds screen = ScreenArea();
    if (glm::any(glm::lessThan(area->min, screen.min + edgePixels)) ||
        glm::any(glm::greaterThan(area->max, screen.max - edgePixels))) {
        return node.Path() + " is cut off by the edge of the screen";
    }
    const engine::DrawOrder::Hold order;
    for (const float y : probes) {
        for (const float x : probes) {
            const Ref<Node> over = EventSystem::NodeAt(area->min + area->Size() * Vec2(x, y));
            const Ref<Canvas> canvas = over ? Canvas::RootOf(*over) : Ref<Canvas>();
            // Other things of the world may stand before it, as they would for a player.
            const Ref<engine::Image> image = over ? over->GetComponent<engine::Image>() : nullptr;
            const bool seenThrough =
                blank == Blank::SeenThrough && image && (image->IsBlank() || image->GetColor().a <= 0);
            if (canvas && canvas->Mode() == CanvasMode::Overlay && !over->IsWithin(node) && !seenThrough) {
                return node.Path() + " is partly covered by " + over->Path();
            }
        }
    }
    return std::nullopt;
}

std::vector<Bounds> Panels() {
    constexpr float opaque = 0.95f;
    std::vector<Bounds> panels;
    for (const Ref<engine::Image>& image : engine::FindAllInScene<engine::Image>()) {
        const Ref<Canvas> canvas = Canvas::RootOf(image->GetNode());
        // A shade over the world, or a touch area that draws nothing, still shows what lies behind.
        if (!canvas || canvas->Mode() != CanvasMode::Overlay || image->IsBlank() ||
            image->GetColor().a < opaque) {
            continue;
        }
        if (const std::optional<Bounds> drawn = DrawnArea(image->GetNode())) {
            panels.push_back(*drawn);
        }
    }
    return panels;
}

bool BehindInterface(const Bounds& area, const std::vector<Bounds>& panels) {
    for (const float y : probes) {
        for (const float x : probes) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (std::ranges::none_of(panels, [&](const Bounds& panel) { return panel.Contains(point); })) {
                return false;
            }
        }
    }
    return true;
}

std::vector<Touchable> Touchables() {
    const engine::DrawOrder::Hold order;
    std::vector<Touchable> touchables;
    for (const Ref<Node>& node : EventSystem::AllHandlers()) {
        if (const auto point =
                FindPoint(*node, [&](Vec2 tried) { return EventSystem::HandlerAt(tried) == node; })) {
            touchables.push_back({node, *point});
        }
    }
    return touchables;
}

std::optional<std::string> SmallTarget(float pixels) {
    for (const auto& [node, point] : Touchables()) {
        if (!Canvas::RootOf(*node)) {
            continue;
        }
        const std::optional<Bounds> area = TouchArea(*node);
        if (const Vec2 size = area ? area->Size() : Vec2(0); size.x < pixels || size.y < pixels) {
            return fmt::format("{} is {:.0f} x {:.0f} pixels", Replace(node->Path(), "(Clone)", ""), size.x,
                               size.y);
        }
    }
    return std::nullopt;
}

namespace {

/// Where the thing is both drawn and touched: neither a figure's touch area, which reaches below the feet,
/// nor the clear margins of its pictures.
std::optional<Bounds> BodyArea(const Node& subject) {
    const std::optional<Bounds> aimed = AimedArea(subject);
    const std::optional<Bounds> drawn = DrawnArea(subject);
    if (!aimed || !drawn) {
        return aimed ? aimed : drawn;
    }
    const Bounds both{glm::max(aimed->min, drawn->min), glm::min(aimed->max, drawn->max)};
    return both.Size().x > 0 && both.Size().y > 0 ? std::optional(both) : aimed;
}

} // namespace

/// What of the HUD is drawn over the thing: a plate that takes no touch, such as the pill that names the next
/// goal, hides a face as a button does. Its rim may pass a little under a button, as far as the touches that
/// find what covers a thing leave untried.
std::optional<std::string> UnderHud(const Node& subject) {
    constexpr float rimShare = 0.1f;
    const auto hud = trovelle::MirelGameManager::MainHud();
    const std::optional<Bounds> area = BodyArea(subject);
    if (!hud || !hud->IsShown() || !area) {
        return std::nullopt;
    }
    const Ref<Node> over = DrawnWithinOver(hud->GetNode(), *area, area->Size() * rimShare);
    if (!over) {
        return std::nullopt;
    }
    return fmt::format("{} is partly under {}", subject.Path(), over->Path());
}

std::optional<std::string> Hidden(Node& node, Blank blank) {
    if (auto cover = Cover(node, blank)) {
        return cover;
    }
    return UnderHud(node);
}

std::string Describe() {
    std::string text = "texts:\n";
    for (const auto& [node, words, middle] : Labels()) {
        text += Line(middle, *node, fmt::format("  \"{}\"", words));
    }
    text += EventSystem::Enabled() ? "touchable:\n" : "touch is switched off\n";
    for (const auto& [node, point] : Touchables()) {
        text += Line(point, *node, "");
    }
    return text;
}

} // namespace driver::Sight
