/*
 * Registers a spot's tags for its data asset and searches for matching activities anew on each
 * call, so a caller should keep the result.
 */
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"

#include "engine/Describe.hpp"
#include "game/narrative/catalogue/CharacterActorActivityData.hpp"

namespace trovelle {

DESCRIBE(PlaceableDecorationItemPivotData, DataAsset) {
    type.Field("spawnableTags", &PlaceableDecorationItemPivotData::spawnableTags);
}

std::vector<Ref<CharacterActorActivityData>> PlaceableDecorationItemPivotData::SpawnableActivities() const {
    return ActivityTagsUtility::FindActivitiesWithTags(spawnableTags);
}

} // namespace trovelle
