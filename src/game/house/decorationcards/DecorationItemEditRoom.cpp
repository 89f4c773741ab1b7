/*
 * Keeps the popup and the offered count for a card, and asks that popup how many pieces are in the
 * room.
 */
#include "game/house/decorationcards/DecorationItemEditRoom.hpp"

#include "engine/Describe.hpp"
#include "game/house/screens/roomPopupBase.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

DESCRIBE(DecorationItemEditRoom, DecorationCard) {}

void DecorationItemEditRoom::SetAsDecoItem(Ref<DecorationItemData> item, Ref<roomPopupBase> screen,
                                           Ref<engine::ScrollView> scroll, int count) {
    // Both are set before the base call, because Left() reads them.
    popup = screen;
    menuTotal = count;
    DecorationCard::SetAsDecoItem(item, screen, scroll);
}

int DecorationItemEditRoom::InRoomTotal() const {
    return popup->CountSpawnedItems(*Data());
}

} // namespace trovelle
