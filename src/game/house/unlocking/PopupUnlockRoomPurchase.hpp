#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class DecorationItemData;
class DecorationItemDisplay;
class UnlockRoomController;

/// Asks whether to pay for the repair of a room.
class PopupUnlockRoomPurchase : public ModalWithClosePopup {
public:
    /// The number, or the word for nothing to pay.
    static std::string CostLabel(int cost);

    void SetUnlockRoomController(Ref<UnlockRoomController> marker) { unlockRoomController = marker; }
    void SetCost(int cost);
    /// Without an item there is no picture.
    void SetDecoItem(Ref<DecorationItemData> item);
    void SetName();
    void OnAcceptButton() override;

private:
    Ref<engine::Text> costText;
    Ref<engine::Text> roomName;
    Ref<DecorationItemDisplay> decoDisplay;
    Ref<UnlockRoomController> unlockRoomController;

    DESCRIBED(PopupUnlockRoomPurchase);
};

} // namespace trovelle
