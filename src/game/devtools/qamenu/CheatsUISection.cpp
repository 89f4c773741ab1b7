/*
 * Subscribes each section to the results that CheatsManager announces; a derived Awake must call
 * this one to receive them.
 */
#include "game/devtools/qamenu/CheatsUISection.hpp"

#include "engine/Describe.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"

namespace trovelle {

DESCRIBE(CheatsUISection, Component) {
    type.Field("name", &CheatsUISection::name).Required();
}

void CheatsUISection::Awake() {
    CheatsManager::OnResultNotifyCheatSystem->Add(this, &CheatsUISection::NotifyResult);
}

} // namespace trovelle
