/*
 * Describes backdrops and the points in them, and looks a point up by its identifier.
 */
#include "game/narrative/actors/NBackgroundActivityData.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(NBackgroundPointData) {
    type.Field("instanceId", &NBackgroundPointData::instanceId);
    type.Field("name", &NBackgroundPointData::name);
    type.Field("localPosition", &NBackgroundPointData::localPosition);
    type.Field("rotation", &NBackgroundPointData::rotation);
    type.Field("scale", &NBackgroundPointData::scale);
}

DESCRIBE(NBackgroundActivityData, NActorActivityData) {
    type.Field("pointsData", &NBackgroundActivityData::pointsData);
}

DESCRIBE(NBackgroundActivityController, NActorActivityController) {}

// Returns the first match as a pointer into the vector itself, not a copy. It must not be kept
// beyond the life of this asset or past a change to the list of points.
const NBackgroundPointData* NBackgroundActivityData::GetPointDataByGuid(const engine::Guid& guid) const {
    const auto found = std::ranges::find(pointsData, guid, &NBackgroundPointData::instanceId);
    return found == pointsData.end() ? nullptr : &*found;
}

} // namespace trovelle
