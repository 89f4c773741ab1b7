/*
 * Box arithmetic on the screen, shared by the rules that place a bubble. Apart from the list of
 * bubbles that are on, nothing here keeps state: each function works only on what it is given and
 * returns a new box, a shift, or a yes or no. OutOfScreen decides whether a box has to leave and
 * takes the shift itself from OffScreen, which always names one.
 */
#include "game/presentation/world/BubbleRules.hpp"

#include "game/presentation/world/BubbleInView.hpp"

namespace trovelle {
namespace {

/// Less than this, each way, is not drawn over someone, in pixels.
constexpr float sliverPixels = 2;

} // namespace

Global<std::vector<Ref<BubbleInView>>> bubblesOn;

engine::Bounds Spanning(Vec2 a, Vec2 b) {
    return {glm::min(a, b), glm::max(a, b)};
}

engine::Bounds Joined(const std::optional<engine::Bounds>& a, const engine::Bounds& b) {
    return a ? engine::Bounds{glm::min(a->min, b.min), glm::max(a->max, b.max)} : b;
}

std::optional<engine::Bounds> Within(const std::optional<engine::Bounds>& first,
                                     const std::optional<engine::Bounds>& second) {
    // Without a second limit the first stands; without a first the result is empty, whatever the
    // second allows.
    if (!first || !second) {
        return first;
    }
    return engine::Bounds{glm::max(first->min, second->min), glm::min(first->max, second->max)};
}

Vec2 OffScreen(const engine::Bounds& box, const engine::Bounds& screen) {
    const Vec2 ways[] = {{screen.min.x - box.max.x, 0},
                         {screen.max.x - box.min.x, 0},
                         {0, screen.min.y - box.max.y},
                         {0, screen.max.y - box.min.y}};
    // On a screen of 1000 by 600, a box from (900, 100) to (980, 180) could go 980 left, 100
    // right, 180 down or 500 up, so it gets (100, 0).
    return *std::ranges::min_element(ways, {}, [](Vec2 way) { return glm::length(way); });
}

Vec2 OutOfScreen(const engine::Bounds& box, const engine::Bounds& screen,
                 const std::vector<engine::Bounds>& areas) {
    const bool whole = glm::all(glm::greaterThanEqual(box.min, screen.min)) &&
                       glm::all(glm::lessThanEqual(box.max, screen.max));
    const bool clear =
        std::ranges::none_of(areas, [&](const engine::Bounds& area) { return area.Overlaps(box); });
    if (!box.Overlaps(screen) || (whole && clear)) {
        return Vec2(0);
    }
    return OffScreen(box, screen);
}

bool ClearAt(const engine::Bounds& box, Vec2 way, const std::vector<engine::Bounds>& areas,
             const engine::Bounds& screen) {
    const engine::Bounds moved{box.min + way, box.max + way};
    const bool whole = glm::all(glm::greaterThanEqual(moved.min, screen.min)) &&
                       glm::all(glm::lessThanEqual(moved.max, screen.max));
    return whole &&
           std::ranges::none_of(areas, [&](const engine::Bounds& area) { return area.Overlaps(moved); });
}

bool OverAny(const engine::Bounds& box, float shrink, const std::vector<engine::Bounds>& figures) {
    const engine::Bounds drawn{box.min + shrink, box.max - shrink};
    return std::ranges::any_of(figures, [&](const engine::Bounds& figure) {
        const Vec2 overlap = glm::min(drawn.max, figure.max) - glm::max(drawn.min, figure.min);
        // Both breadth and height must exceed the sliver: an overlap of 50 by 2 pixels does not
        // count, one of 50 by 3 does.
        return glm::all(glm::greaterThan(overlap, Vec2(sliverPixels)));
    });
}

} // namespace trovelle
