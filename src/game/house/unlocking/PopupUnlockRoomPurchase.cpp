/*
 * Fills in the price, name and picture of a room on offer, and turns the player's consent into a
 * call to Purchase on the marker given beforehand.
 */
#include "game/house/unlocking/PopupUnlockRoomPurchase.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/house/unlocking/UnlockRoomController.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(PopupUnlockRoomPurchase, ModalWithClosePopup) {
    type.Field("costText", &PopupUnlockRoomPurchase::costText).Required();
    type.Field("roomName", &PopupUnlockRoomPurchase::roomName).Required();
    type.Field("decoDisplay", &PopupUnlockRoomPurchase::decoDisplay).Required();
}

std::string PopupUnlockRoomPurchase::CostLabel(int cost) {
    // A cost of 0 or less gives the localized word, while 250 gives "250".
    return cost <= 0 ? Localization::Get("Button_Free") : std::to_string(cost);
}

void PopupUnlockRoomPurchase::SetCost(int cost) {
    costText->SetText(CostLabel(cost));
}

void PopupUnlockRoomPurchase::SetDecoItem(Ref<DecorationItemData> item) {
    decoDisplay->LoadItemIcon(item);
}

void PopupUnlockRoomPurchase::SetName() {
    roomName->SetText(Localization::Get("NewRoom"));
}

void PopupUnlockRoomPurchase::OnAcceptButton() {
    // This screen goes first, because a purchase that fails opens the store.
    ModalWithClosePopup::OnAcceptButton();
    // The reference is cleared before the purchase starts, so accepting again cannot pay twice. If
    // no marker was set, accepting does no more than the base class does.
    if (const auto marker = std::exchange(unlockRoomController, nullptr)) {
        marker->Purchase();
    }
}

} // namespace trovelle
