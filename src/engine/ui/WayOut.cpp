#include "engine/ui/WayOut.hpp"

#include <optional>
#include <vector>

namespace engine {
namespace {

bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Onto the screen, as far as it fits.
Vec2 Within(const Bounds& box, const Bounds& screen) {
    Vec2 shift{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (box.min[axis] < screen.min[axis]) {
            shift[axis] = screen.min[axis] - box.min[axis];
        } else if (box.max[axis] > screen.max[axis]) {
            shift[axis] = screen.max[axis] - box.max[axis];
        }
    }
    return shift;
}

} // namespace

Vec2 WayOut(const Bounds& box, std::span<const Bounds> areas, const Bounds& screen, WayOutRules rules) {
    const Bounds inner{screen.min + rules.gap, screen.max - rules.gap};
    const Bounds reach{box.min - rules.farthest, box.max + rules.farthest};
    std::vector<Bounds> near;
    for (const Bounds& area : areas) {
        if (Overlap(area, reach)) {
            near.push_back(area);
        }
    }
    const auto clear = [&](Vec2 way) {
        const Bounds moved{box.min + way, box.max + way};
        return Within(moved, inner) == Vec2(0) &&
               std::ranges::none_of(near, [&](const Bounds& area) { return Overlap(moved, area); });
    };
    if (clear(Vec2(0))) {
        return Vec2(0);
    }
    // Every way out lines the box up with an edge of the screen or of an area; the shortest clear one wins.
    const Vec2 onScreen = Within(box, inner);
    std::vector<float> xs{0, onScreen.x};
    std::vector<float> ys{0, onScreen.y};
    for (const Bounds& area : near) {
        xs.push_back(area.max.x + rules.gap - box.min.x);
        xs.push_back(area.min.x - rules.gap - box.max.x);
        ys.push_back(area.max.y + rules.gap - box.min.y);
        ys.push_back(area.min.y - rules.gap - box.max.y);
    }
    // Tried from the shortest, so that a few trials find it among the many pairs that a crowded HUD gives.
    const auto shorter = [](float a, float b) { return std::abs(a) < std::abs(b); };
    std::ranges::stable_sort(xs, shorter);
    std::ranges::stable_sort(ys, shorter);
    std::optional<Vec2> best;
    for (const float x : xs) {
        if (best && std::abs(x) >= glm::length(*best)) {
            break;
        }
        for (const float y : ys) {
            const Vec2 way{x, y};
            if (best && glm::length(way) >= glm::length(*best)) {
                break;
            }
            if (clear(way)) {
                best = way;
                break;
            }
        }
    }
    return best.value_or(onScreen);
}

} // namespace engine
