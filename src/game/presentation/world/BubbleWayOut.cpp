#include "game/presentation/world/BubbleInView.hpp"
#include "game/presentation/world/StaysInView.hpp"

// Which way a bubble steps: out from under the HUD and the other bubbles, and off whoever it would be read as
// belonging to, in the order it minds them where it cannot keep off them all.

namespace trovelle {

Vec2 BubbleInView::WayOut(const engine::Bounds& box, const std::vector<engine::Bounds>& hud,
                          const engine::Bounds& screen, const std::optional<engine::Bounds>& owned,
                          Minding minding, const std::function<std::vector<engine::Bounds>()>& figuresAbout) {
    const bool offFigures = minding.offFigures;
    const Vec2 way = StaysInView::WayOut(box, hud, screen);
    const std::vector<engine::Bounds> figures = figuresAbout();
    const auto apart = [](const engine::Bounds& a, const engine::Bounds& b) {
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    // One who stands under it, unmoved, would read its "!" as their own.
    const bool overSomeone = offFigures && std::ranges::any_of(figures, [&](const engine::Bounds& figure) {
                                 return !apart(box, figure);
                             });
    if (way == Vec2(0) && !overSomeone) {
        return way;
    }
    const auto clearOf = [&](const std::vector<engine::Bounds>& avoided) -> std::optional<Vec2> {
        std::vector<engine::Bounds> areas = hud;
        areas.insert(areas.end(), avoided.begin(), avoided.end());
        const Vec2 aside = StaysInView::WayOut(box, areas, screen);
        const engine::Bounds moved{box.min + aside, box.max + aside};
        const bool clear =
            std::ranges::all_of(areas, [&](const engine::Bounds& area) { return apart(moved, area); });
        return clear ? std::optional(aside) : std::nullopt;
    };
    // What it belongs to counts only where the bubble stands clear of it unmoved, as a neighbour's does of
    // its own head.
    std::vector<engine::Bounds> own;
    if (owned && apart(box, *owned)) {
        own.push_back(*owned);
    }
    std::vector<engine::Bounds> everyone = own;
    everyone.insert(everyone.end(), figures.begin(), figures.end());
    // Where no way keeps it off all of them, those it stands clear of unmoved come next, then its own, and
    // the HUD before all; of those ways, the one that leaves it over the least of anyone, so that stepping
    // off a bubble does not take it onto a face.
    std::vector<engine::Bounds> clearOnes = own;
    std::ranges::copy_if(figures, std::back_inserter(clearOnes),
                         [&](const engine::Bounds& figure) { return apart(box, figure); });
    if (const auto aside = clearOf(everyone); aside && everyone.size() > own.size()) {
        return *aside;
    }
    const auto over = [&](Vec2 shift) {
        float pixels = 0;
        for (const engine::Bounds& figure : figures) {
            const Vec2 overlap = glm::max(
                glm::min(box.max + shift, figure.max) - glm::max(box.min + shift, figure.min), Vec2(0));
            pixels += overlap.x * overlap.y;
        }
        return pixels;
    };
    std::vector<Vec2> ways;
    // One that keeps near its owner rather comes down over the top of her head than onto anyone else.
    if (const auto aside = minding.othersBeforeOwn ? clearOf(figures) : std::nullopt) {
        ways.push_back(*aside);
    }
    for (const std::vector<engine::Bounds>* avoided : {&clearOnes, &own}) {
        if (const auto aside = avoided->empty() ? std::nullopt : clearOf(*avoided)) {
            ways.push_back(*aside);
        }
    }
    ways.push_back(way);
    // Of ways over as much of anyone, the first.
    return *std::ranges::min_element(ways, {}, over);
}

} // namespace trovelle
