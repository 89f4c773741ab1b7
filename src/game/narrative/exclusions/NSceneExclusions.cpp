/*
 * Answers whether a scene is open, from its lock flag, its items and its saved variables.
 * vipCharacters plays no part in that answer; NActivitiesFilter reads it to make sure that those
 * characters appear.
 */
#include "game/narrative/exclusions/NSceneExclusions.hpp"

#include "engine/Describe.hpp"
#include "game/dialogue/cast/ZeltCharacter.hpp"

namespace trovelle {

DESCRIBE(NSceneExclusions) {
    type.Field("vipCharacters", &NSceneExclusions::vipCharacters);
    type.Field("requiredItems", &NSceneExclusions::requiredItems);
    type.Field("requiredSMVariables", &NSceneExclusions::requiredSMVariables);
    type.Field("optionalSMVariables", &NSceneExclusions::optionalSMVariables);
    type.Field("locked", &NSceneExclusions::locked);
}

bool NSceneExclusions::IsUnlocked() const {
    // The lock flag overrides everything else. With empty lists, an unlocked scene is open.
    return !locked && std::ranges::all_of(requiredItems, &NActivityInventoryItem::IsUnlocked) &&
           NActivitySMVariable::AllHold(requiredSMVariables, optionalSMVariables);
}

} // namespace trovelle
