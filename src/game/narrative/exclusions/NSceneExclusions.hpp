#pragma once

#include "game/narrative/exclusions/NActivityInventoryItem.hpp"
#include "game/narrative/exclusions/NActivitySMVariable.hpp"

namespace trovelle {

class ZeltCharacter;

/// When a scene counts as unlocked, and who must be present in it.
struct NSceneExclusions {
    bool IsUnlocked() const;

    std::vector<Ref<ZeltCharacter>> vipCharacters;
    std::vector<NActivityInventoryItem> requiredItems;
    std::vector<NActivitySMVariable> requiredSMVariables;
    std::vector<NActivitySMVariable> optionalSMVariables;
    bool locked = false;

    DESCRIBED(NSceneExclusions);
};

} // namespace trovelle
