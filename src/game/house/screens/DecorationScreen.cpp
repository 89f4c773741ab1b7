/*
 * Puts the game into decorating mode for as long as the screen lives and takes it out again. Awake
 * begins the mode and subscribes to two events, Open hides the characters and the HUD, and
 * EndDecorating, run by onLeftStack, undoes both. The accept, close and back handlers pass to the
 * base class only while IsBusy is false.
 */
#include "game/house/screens/DecorationScreen.hpp"

#include "engine/Describe.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(DecorationScreen, ModalWithClosePopup) {}

void DecorationScreen::Awake() {
    ModalWithClosePopup::Awake();
    DecorationManager::Instance()->BeginDecorating();
    DecorationManager::Instance()->SetMenuOpen(true);
    EditableRoom::OnItemRemoved->Add(this, &DecorationScreen::OnItemRemoved);
    onLeftStack.Add(this, &DecorationScreen::EndDecorating);
}

void DecorationScreen::Open() {
    ModalWithClosePopup::Open();
    MirelGameManager::UserCharactersManager()->ToggleCharacters(false);
    MirelGameManager::MainHud()->HideAllButtons();
}

void DecorationScreen::EndDecorating() {
    // Unsubscribing comes first, so an item taken out of a room while the mode is ending no longer
    // reaches OnItemRemoved.
    EditableRoom::OnItemRemoved->RemoveAll(this);
    DecorationManager::Instance()->SetMenuOpen(false);
    DecorationManager::Instance()->ExitDecorationMode();
    MirelGameManager::UserCharactersManager()->ToggleCharacters(true);
    MirelGameManager::MainHud()->ToggleHud(true);
    MirelGameManager::MainHud()->ShowAllButtons();
    // Comes last, so a derived screen runs its hook with the mode already left and the HUD shown
    // again.
    OnEndDecorating();
}

bool DecorationScreen::IsBusy() const {
    return currentDecorationItem || PlaceableDecorationItemController::Dragged();
}

void DecorationScreen::OnAcceptButton() {
    if (!IsBusy()) {
        ModalWithClosePopup::OnAcceptButton();
    }
}

void DecorationScreen::OnCloseButton() {
    if (!IsBusy()) {
        ModalWithClosePopup::OnCloseButton();
    }
}

void DecorationScreen::OnBackKey() {
    if (!IsBusy()) {
        ModalWithClosePopup::OnBackKey();
    }
}

} // namespace trovelle
