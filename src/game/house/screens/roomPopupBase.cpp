/*
 * Holds what screens with a fixed offer share: the room, the lookup of offered items and the
 * accept button. Awake hides that button, and Listen brings it back when a card reports a
 * placement, before handing the item to the derived OnSpawnItem. Cards must go through Listen, or
 * their placements leave the button hidden.
 */
#include "game/house/screens/roomPopupBase.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/house/decorationcards/DecorationItemEditRoom.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

DESCRIBE(MenuDecoItem) {
    type.Field("ID", &MenuDecoItem::ID);
    type.Field("Count", &MenuDecoItem::Count);
    type.Field("useInventoryCount", &MenuDecoItem::useInventoryCount);
}

DESCRIBE(roomPopupBase, DecorationScreen) {}

void roomPopupBase::Awake() {
    DecorationScreen::Awake();
    acceptButton->SetActive(false);
}

int roomPopupBase::CountSpawnedItems(const DecorationItemData& item) const {
    return currentRoom ? currentRoom->LayoutConfig()->CountInRoom(item.ID()) : 0;
}

Ref<DecorationItemData> roomPopupBase::ItemOf(const MenuDecoItem& entry) {
    const auto item = DecorationItemsDatabase::GetItemByInventoryID(entry.ID);
    if (!item) {
        Log::Error("Fail to obtain deco item by id {}", entry.ID);
    }
    return item;
}

void roomPopupBase::Listen(DecorationItemEditRoom& card) {
    card.onSpawnItem.Add(this, [this](Ref<DecorationItemData> item) {
        ShowAcceptButton();
        OnSpawnItem(item);
    });
    card.onQuickDisplay.Add(this, [this] { onQuickDisplay.Raise(); });
}

void roomPopupBase::ShowAcceptButton() {
    acceptButton->SetActive(true);
}

void roomPopupBase::OnEndDecorating() {
    // The event is emptied before it is raised, so a second call finds no listeners, and one added
    // by a handler goes into the new, empty event rather than the one being raised.
    std::exchange(onEndDeco, {}).Raise();
}

} // namespace trovelle
