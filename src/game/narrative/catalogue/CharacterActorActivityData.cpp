/*
 * Describes the tagged character activities and finds them by tag, going through the whole
 * activity database on each call and keeping no index.
 */
#include "game/narrative/catalogue/CharacterActorActivityData.hpp"

#include "engine/Describe.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

DESCRIBE(CharacterActorActivityData, NCharacterActivityData) {
    type.Field("tags", &CharacterActorActivityData::tags);
    type.Field("requiredSpawnedItems", &CharacterActorActivityData::requiredSpawnedItems);
}

std::vector<Ref<CharacterActorActivityData>> ActivityTagsUtility::FindActivitiesWithTags(
    const std::vector<ActivityTag>& tags) {
    std::vector<Ref<CharacterActorActivityData>> found;
    for (const auto& activity : NActivityDatabase::GetAllActivities()) {
        const auto pose = activity.As<CharacterActorActivityData>();
        // Activities of another type come out of the cast empty and are skipped. One shared tag is
        // enough for a match, and an empty list of tags matches nothing.
        if (pose && std::ranges::find_first_of(pose->Tags(), tags) != pose->Tags().end()) {
            found.push_back(pose);
        }
    }
    return found;
}

Ref<CharacterActorActivityData> ActivityTagsUtility::FindActivityWithTag(ActivityTag tag) {
    // Collects every match and then takes the first, so the order of the database decides between
    // several.
    const auto found = FindActivitiesWithTags({tag});
    return found.empty() ? nullptr : found.front();
}

} // namespace trovelle
