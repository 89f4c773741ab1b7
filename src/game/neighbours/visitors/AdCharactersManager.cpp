/*
 * Calls ResetValues in Awake on the visits listed in characterAdData, whose entries must not be
 * empty since each is used without a check.
 */
#include "game/neighbours/visitors/AdCharactersManager.hpp"

#include "engine/Describe.hpp"
#include "game/neighbours/visitors/CharacterAdBaseData.hpp"

namespace trovelle {

DESCRIBE(AdCharactersManager, Component) {
    type.Field("characterAdData", &AdCharactersManager::characterAdData);
    type.Field("activeDebug", &AdCharactersManager::activeDebug);
}

void AdCharactersManager::Awake() {
    for (const auto& visit : characterAdData) {
        visit->ResetValues();
    }
}

} // namespace trovelle
