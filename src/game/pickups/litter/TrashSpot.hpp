#pragma once

#include <memory>

#include "game/Common.hpp"
#include "game/neighbours/spots/ActivityZoneType.hpp"

namespace trovelle {

NAMED_ENUM(SpotType, Trash, Weeds, Apples);

/// A place for one pickup.
struct TrashSpot {
    Vec3 Postion{0};
    int Sorting = 0;
    bool isUsed = false;
};

/// The spots of one part of the town.
struct ZoneTrashSpots {
    /// A free spot at random, marked as used; the first when all are taken. There must be at least one.
    std::shared_ptr<TrashSpot> GetTrashSpot();

    ActivityZoneType Zone = ActivityZoneType::None;
    /// The spots lie at `offsets` from this anchor of the scenery; in a zone that lacks it, at `nearOffsets`
    /// from the anchor `near`.
    std::string anchor;
    std::vector<Vec2> offsets;
    std::string near;
    std::vector<Vec2> nearOffsets;
    std::vector<std::shared_ptr<TrashSpot>> trashSpots;

    /// A new spot beside one in sight, for when every free spot is out of sight; none when there is no room.
    std::shared_ptr<TrashSpot> SpotBesideOneInSight();

    DESCRIBED(ZoneTrashSpots);
};

} // namespace trovelle
