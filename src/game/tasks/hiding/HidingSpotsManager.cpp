/*
 * Keeps account of which points of a zone's hiding spots are in use, and of the lost objects
 * registered for a neighbour. A point that is taken goes into its spot's UsedPoints and comes back
 * through FreePoint, either directly or when its object is removed. Points are told apart by exact
 * value, so a caller must give back the very coordinates that it received. Whether a point is in
 * sight is asked of PlayerView at the time of the call and is not stored here.
 */
#include "game/tasks/hiding/HidingSpotsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"

namespace trovelle {
namespace {

/// Enough for one search and all of its decoys, with some to spare.
constexpr size_t fewestPoints = 12;

} // namespace

DESCRIBE(HidingSpot) {
    type.Field("ID", &HidingSpot::ID).Required();
    type.Field("RandomPoints", &HidingSpot::RandomPoints).Required();
    type.Field("pivot", &HidingSpot::pivot);
}

Vec3 HidingSpot::RandomPoint(bool take) {
    // Filters a copy, so the spot's own list stays whole: with 12 points and 3 in use, the draw is
    // made from 9.
    std::vector<Vec3> free = RandomPoints;
    std::erase_if(free, [this](Vec3 point) { return std::ranges::count(UsedPoints, point) > 0; });
    if (free.empty()) {
        Log::Error("All random points are in used return default point");
        // This point is not added to UsedPoints again, so it is listed there once even when two
        // things share it.
        return RandomPoints.at(0);
    }
    // A find or a decoy under the HUD, or behind a parasol, could be neither seen nor tapped.
    const Vec3 point = engine::Random::Pick(PlayerView::InSightFirst(free));
    // When it is not taken, the point stays free and a later call may return it again.
    if (take) {
        UsedPoints.push_back(point);
    }
    return point;
}

bool HidingSpot::Take(Vec3 point) {
    if (std::ranges::count(RandomPoints, point) == 0 || std::ranges::count(UsedPoints, point) > 0) {
        return false;
    }
    UsedPoints.push_back(point);
    return true;
}

DESCRIBE(HidingSpotsManager, Component) {
    type.Field("hidingSpots", &HidingSpotsManager::hidingSpots);
}

void HidingSpotsManager::Validate(engine::Problems& problems) const {
    for (const HidingSpot& spot : hidingSpots) {
        // A spot with 12 points passes, and one with 11 is reported.
        if (spot.RandomPoints.size() < fewestPoints) {
            problems.Add("the hiding spot {} has fewer than {} points", spot.ID, fewestPoints);
        }
    }
}

Ref<HidingSpotsManager> HidingSpotsManager::Instance() {
    return OneInScene<HidingSpotsManager>();
}

HidingSpot* HidingSpotsManager::FindSpot(const std::string& id) {
    const auto found = std::ranges::find(hidingSpots, id, &HidingSpot::ID);
    if (found == hidingSpots.end()) {
        Log::Error("Fail to obtain spot with id {}", id);
        return nullptr;
    }
    // Points into hidingSpots itself, so that changes to UsedPoints last. Do not keep it across
    // anything that adds or removes spots.
    return &*found;
}

Vec3 HidingSpotsManager::GetRandomPointByID(const std::string& id, bool take) {
    HidingSpot* spot = FindSpot(id);
    return spot ? spot->RandomPoint(take) : Vec3(0);
}

int HidingSpotsManager::PointsInSight(const std::string& id) {
    const HidingSpot* spot = FindSpot(id);
    return spot ? static_cast<int>(std::ranges::count_if(spot->RandomPoints,
                                                         [&](Vec3 point) {
                                                             return std::ranges::count(spot->UsedPoints,
                                                                                       point) == 0 &&
                                                                    PlayerView::ShowsPickupAt(Vec2(point));
                                                         }))
                : 0;
}

std::optional<Vec3> HidingSpotsManager::NearestPointInSight(Vec3 place, float farthest) const {
    std::optional<Vec3> nearest;
    // Starting from the limit makes it exclusive. With a limit of 4 and points at 5, 3.5 and 2,
    // the first is passed over, the second is chosen and the third replaces it, if both are in
    // sight. Depth is left out of the distance, and points in use count too, since nothing is
    // taken here.
    float least = farthest;
    for (const HidingSpot& spot : hidingSpots) {
        for (const Vec3 point : spot.RandomPoints) {
            const float distance = glm::distance(Vec2(point), Vec2(place));
            if (distance < least && PlayerView::ShowsPickupAt(Vec2(point))) {
                least = distance;
                nearest = point;
            }
        }
    }
    return nearest;
}

Vec3 HidingSpotsManager::RetakePoint(const std::string& id, Vec3 saved) {
    HidingSpot* spot = FindSpot(id);
    if (!spot) {
        return Vec3(0);
    }
    // A saved place that the player would not see whole now gives way to one that they would, where one is
    // free.
    const bool kept = PlayerView::ShowsPickupAt(Vec2(saved)) || PointsInSight(id) == 0;
    // Take runs only if the place is to be kept, so a place that is given up is not marked as
    // used. If Take refuses, because the point is in use or not one of this spot's, a new one is
    // drawn.
    return kept && spot->Take(saved) ? saved : spot->RandomPoint(true);
}

void HidingSpotsManager::FreePoint(const std::string& id, Vec3 point) {
    // A place on the room's floor belongs to no spot, so there is nothing to free, and looking it
    // up would log an error.
    if (HidingSpot* spot = id == houseID ? nullptr : FindSpot(id)) {
        spot->RemoveUsedPoint(point);
    }
}

Ref<Node> HidingSpotsManager::GetPivotSpotByID(const std::string& id) {
    const HidingSpot* spot = FindSpot(id);
    return spot && spot->pivot ? spot->pivot : Ref<Node>(GetNode());
}

void HidingSpotsManager::AddMissingObject(const std::string& neighborID,
                                          Ref<MissingObjectController> object) {
    if (std::ranges::count(missingObjs[neighborID], object) == 0) {
        missingObjs[neighborID].push_back(object);
    }
}

void HidingSpotsManager::RemoveMissingObject(const std::string& neighborID, const std::string& spotID,
                                             Ref<MissingObjectController> object) {
    if (std::erase(missingObjs[neighborID], object) > 0) {
        FreePoint(spotID, object->SpawnPosition());
    }
}

std::vector<Ref<MissingObjectController>> HidingSpotsManager::GetMissingObject(
    const std::string& neighborID) const {
    const auto found = missingObjs.find(neighborID);
    // The caller gets a copy, so it may withdraw the objects while it walks through them.
    return found == missingObjs.end() ? std::vector<Ref<MissingObjectController>>() : found->second;
}

} // namespace trovelle
