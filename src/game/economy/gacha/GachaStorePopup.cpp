/*
 * Closes the tab's purchase window on the back key, and leaves the key to the base class only if
 * that window was not open.
 */
#include "game/economy/gacha/GachaStorePopup.hpp"

#include "engine/Describe.hpp"
#include "game/economy/gacha/GachaStoreTab.hpp"

namespace trovelle {

DESCRIBE(GachaStorePopup, ModalWithClosePopup) {}

void GachaStorePopup::OnBackKey() {
    if (!GetComponentInChildren<GachaStoreTab>()->CloseFrontWindow()) {
        ModalWithClosePopup::OnBackKey();
    }
}

} // namespace trovelle
