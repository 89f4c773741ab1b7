#pragma once

#include "game/narrative/catalogue/NCharacterActivityData.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"

namespace trovelle {

class DecorationItemData;

/// A pose that any character can take, found by its tags.
class CharacterActorActivityData : public NCharacterActivityData {
public:
    NActivityType Type() const override { return NActivityType::CharacterActor; }
    const std::vector<ActivityTag>& Tags() const { return tags; }
    const std::vector<Ref<DecorationItemData>>& RequiredSpawnedItems() const { return requiredSpawnedItems; }
    bool HasRequiredSpawnedItems() const { return !requiredSpawnedItems.empty(); }

private:
    std::vector<ActivityTag> tags;
    std::vector<Ref<DecorationItemData>> requiredSpawnedItems;

    DESCRIBED(CharacterActorActivityData);
};

namespace ActivityTagsUtility {

/// Those with at least one of the tags, in the catalogue's order.
std::vector<Ref<CharacterActorActivityData>> FindActivitiesWithTags(const std::vector<ActivityTag>& tags);
Ref<CharacterActorActivityData> FindActivityWithTag(ActivityTag tag);

} // namespace ActivityTagsUtility
} // namespace trovelle
