#pragma once

#include "game/house/decorationcards/DecorationCard.hpp"

namespace trovelle {

class roomPopupBase;

/// A card for something that is offered for one room. It counts the offer against what stands in that room.
class DecorationItemEditRoom : public DecorationCard {
public:
    void SetAsDecoItem(Ref<DecorationItemData> item, Ref<roomPopupBase> screen,
                       Ref<engine::ScrollView> scroll = {}, int count = 0);
    void AddDecoAmount() { ++menuTotal; }
    int InRoomTotal() const;

private:
    int Left() const override { return menuTotal - InRoomTotal(); }

    Ref<roomPopupBase> popup;
    /// The offer, and those that were in the room before.
    int menuTotal = 0;

    DESCRIBED(DecorationItemEditRoom);
};

} // namespace trovelle
