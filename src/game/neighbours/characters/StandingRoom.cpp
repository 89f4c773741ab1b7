#include "game/neighbours/characters/StandingRoom.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"

namespace trovelle::StandingRoom {
namespace {

// Two figures whose feet are nearer than this across the screen are drawn in one another, unless one stands
// so far before the other that it is below the other's feet: hair and sleeves reach beyond the feet.
constexpr Vec2 figureClearance{1.2f, 2.4f};
// The points tried around the feet: half a figure's width across, and a little up and down the screen.
constexpr Vec2 stepUnits{0.6f, 0.4f};
constexpr Vec2i farthestSteps{8, 3};
// Out from under the HUD's top row, or in from an edge beside a crowd, a figure and its bubble may have to go
// a long way, as far as the other side of a close view.
constexpr Vec2i farthestStepsIntoView{16, 12};
constexpr engine::Bounds figure{{-0.45f, -0.3f}, {0.45f, 2.1f}};
// One who walks this near another's feet, across and up the screen, walks through them: at the same depth the
// two are drawn in one another, and the one in front changes halfway.
constexpr Vec2 throughUnits{0.9f, 0.4f};
// How far before or behind another's feet, or beside them, a walk bends to pass them.
constexpr Vec2 passUnits{1.0f, 0.6f};
// Feet on the way are judged this often, in units.
constexpr float walkStepUnits = 0.1f;

bool Near(Vec2 feet, Vec2 other) {
    return std::abs(feet.x - other.x) < throughUnits.x && std::abs(feet.y - other.y) < throughUnits.y;
}

/// The first of those who stand in the way of a straight walk, in the order met; none when it is clear.
std::optional<Vec2> FirstInTheWay(Vec2 from, Vec2 to, const std::vector<Vec2>& others) {
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / walkStepUnits)));
    for (int step = 0; step <= steps; ++step) {
        const Vec2 feet = engine::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        for (const Vec2 other : others) {
            if (Near(feet, other) && !Near(from, other) && !Near(to, other)) {
                return other;
            }
        }
    }
    return std::nullopt;
}

/// Not in a flower bed or behind a lamp post.
bool IsInTheOpen(Vec2 feet) {
    const Vec2 anchor = feet - CharacterDragingController::toFeet;
    const auto scenery = Scenery::Current();
    const engine::Bounds legs{anchor + Vec2(0, figure.min.y), anchor};
    return !(scenery && scenery->Hides(anchor, legs));
}

/// Whether one who stands there, where the player meets her, has her feet lower than the tops of the HUD's
/// bottom row: between two of its buttons she reads as standing in the HUD, though none covers her. With the
/// avatar waiting inside a compact's door, the lawn before it is free, and it lies that low.
bool AmongBottomButtons(Vec2 feet) {
    const engine::Bounds seen = FigureAt(feet);
    return PlayerView::InBottomRow({Vec2(seen.min.x, feet.y), seen.max});
}

// Seen whole where the player meets it, in the open, and above the bottom row of the HUD.
bool IsInSight(Vec2 feet) {
    return PlayerView::Shows(FigureAt(feet)) && IsInTheOpen(feet) && !AmongBottomButtons(feet);
}

/// Nearest first, and of two as near, the one on the same row.
void SortFrom(Vec2 feet, std::vector<Vec2>& candidates) {
    std::ranges::stable_sort(candidates, {}, [feet](Vec2 candidate) {
        const Vec2 apart = candidate - feet;
        return apart.x * apart.x + 2 * apart.y * apart.y;
    });
}

/// The points around the feet, nearest first.
std::vector<Vec2> PointsAround(Vec2 feet, Vec2i farthest) {
    std::vector<Vec2> candidates;
    for (int across = -farthest.x; across <= farthest.x; ++across) {
        for (int up = -farthest.y; up <= farthest.y; ++up) {
            candidates.push_back(feet + Vec2(across, up) * stepUnits);
        }
    }
    SortFrom(feet, candidates);
    return candidates;
}

/// The points around the feet, and on each of their rows those just a figure's breadth beside each of the
/// others, nearest first: between two who stand a little more than two breadths apart, as in the first view
/// at home with a row of neighbours, the avatar and the gift's box, the only free floor is narrower than a
/// step.
std::vector<Vec2> PointsAroundAndBeside(Vec2 feet, Vec2i farthest, const std::vector<Vec2>& others) {
    constexpr float besideBreadth = figureClearance.x + 0.01f;
    std::vector<Vec2> candidates = PointsAround(feet, farthest);
    const float reach = static_cast<float>(farthest.x) * stepUnits.x;
    for (const Vec2 other : others) {
        for (const float side : {-besideBreadth, besideBreadth}) {
            const float across = other.x + side;
            for (int up = -farthest.y; up <= farthest.y && std::abs(across - feet.x) <= reach; ++up) {
                candidates.emplace_back(across, feet.y + static_cast<float>(up) * stepUnits.y);
            }
        }
    }
    SortFrom(feet, candidates);
    return candidates;
}

template <class Test>
Vec2 NearestWhere(Vec2 feet, const std::vector<Vec2>& others, Vec2i farthest, const Test& seen) {
    const std::vector<Vec2> candidates = PointsAround(feet, farthest);
    const auto found = std::ranges::find_if(
        candidates, [&](Vec2 candidate) { return IsClear(candidate, others) && seen(candidate); });
    return found != candidates.end() ? *found : feet;
}

} // namespace

Vec2 FeetOf(const CharacterDragingController& character) {
    const auto spot = character.IsOnFurniture() ? character.CurrentPivot() : nullptr;
    if (spot && spot->Pivot()) {
        return Vec2(spot->Pivot()->Position());
    }
    return Vec2(character.GetNode().Position()) + CharacterDragingController::toFeet;
}

bool IsClear(Vec2 feet, const std::vector<Vec2>& others) {
    return std::ranges::none_of(others, [feet](Vec2 other) {
        return std::abs(feet.x - other.x) < figureClearance.x &&
               std::abs(feet.y - other.y) < figureClearance.y;
    });
}

Vec2 NearestFreeBeside(Vec2 feet, const std::vector<Vec2>& others) {
    return NearestWhere(feet, others, farthestSteps, IsInSight);
}

Vec2 NearestOnArrival(Vec2 feet, const std::vector<Vec2>& others) {
    const std::vector<Vec2> candidates = PointsAroundAndBeside(feet, farthestSteps, others);
    const auto found = std::ranges::find_if(candidates, [&](Vec2 candidate) {
        return IsClear(candidate, others) && PlayerView::ShowsOnArrival(FigureAt(candidate)) &&
               IsInTheOpen(candidate) && !AmongBottomButtons(candidate);
    });
    return found != candidates.end() ? *found : feet;
}

Vec2 NearestInViewNow(Vec2 feet, const std::vector<Vec2>& others) {
    return NearestWhere(feet, others, farthestStepsIntoView, [](Vec2 candidate) {
        return PlayerView::ShowsAtRest(FigureAt(candidate)) && IsInTheOpen(candidate);
    });
}

Vec2 NearestOutdoorsInViewNow(Vec2 feet, const std::vector<Vec2>& others, const engine::Bounds& aroundFeet) {
    return NearestWhere(feet, others, farthestStepsIntoView, [&](Vec2 candidate) {
        return PlayerView::ShowsNow({candidate + aroundFeet.min, candidate + aroundFeet.max}) &&
               !PlayerView::FeetInBottomRowNow(candidate) && IsInTheOpen(candidate) && IsOutdoors(candidate);
    });
}

bool IsOutdoors(Vec2 feet) {
    return !engine::Physics::OverlapPoint(feet, {"Floor", "Walls"});
}

// Whoever walks through another, drawn in them and then before them, reads as a ghost; one who walks past
// in front, behind or beside reads as a neighbour going somewhere. Of the ways round, the shortest that is
// clear.
std::vector<Vec2> WayAround(Vec2 from, Vec2 to, const std::vector<Vec2>& others) {
    const std::optional<Vec2> inTheWay = FirstInTheWay(from, to, others);
    if (!inTheWay) {
        return {from, to};
    }
    std::optional<Vec2> best;
    float shortest = 0;
    for (const Vec2 side : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0), Vec2(-1, -1), Vec2(1, -1),
                            Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec2 bend = *inTheWay + side * passUnits;
        const float length = glm::distance(from, bend) + glm::distance(bend, to);
        const bool clear = !FirstInTheWay(from, bend, others) && !FirstInTheWay(bend, to, others);
        if (clear && (!best || length < shortest)) {
            best = bend;
            shortest = length;
        }
    }
    return best ? std::vector<Vec2>{from, *best, to} : std::vector<Vec2>{from, to};
}

Vec2 AlongWay(const std::vector<Vec2>& way, float share) {
    float total = 0;
    for (size_t index = 1; index < way.size(); ++index) {
        total += glm::distance(way[index - 1], way[index]);
    }
    float left = std::clamp(share, 0.0f, 1.0f) * total;
    for (size_t index = 1; index < way.size(); ++index) {
        const float length = glm::distance(way[index - 1], way[index]);
        if (left <= length && length > 0) {
            return engine::Lerp(way[index - 1], way[index], left / length);
        }
        left -= length;
    }
    return way.back();
}

engine::Bounds FigureAt(Vec2 feet) {
    const Vec2 anchor = feet - CharacterDragingController::toFeet;
    return {anchor + figure.min, anchor + figure.max};
}

namespace {

// One who stands on a spot stands with the spot's point at her feet, and the area that a touch finds her in
// reaches a little below them, down to where it would for one who stands on the floor: a view that showed the
// figure only would cut that at the screen's bottom edge.
engine::Bounds FigureOf(const NeighborInteractionController& neighbor) {
    const Vec2 at = neighbor.StandsAt();
    const engine::Bounds shown = FigureAt(at);
    const auto collider = neighbor.GetComponent<engine::Collider>();
    if (!collider) {
        return shown;
    }
    const engine::Bounds touched = collider->WorldBounds();
    const Vec2 ahead = at - FeetOf(neighbor);
    return {glm::min(shown.min, touched.min + ahead), glm::max(shown.max, touched.max + ahead)};
}

} // namespace

std::vector<engine::Bounds> FiguresAbout() {
    std::vector<engine::Bounds> figures;
    for (const auto& neighbor : MirelGameManager::NeighborsManager()->Neighbors()) {
        if (neighbor && neighbor->IsAbout() && neighbor->GetNode().ActiveInHierarchy()) {
            figures.push_back(FigureOf(*neighbor));
        }
    }
    return figures;
}

} // namespace trovelle::StandingRoom
