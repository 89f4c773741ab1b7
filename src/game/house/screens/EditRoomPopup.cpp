/*
 * Keeps one card for each decoration id, covering both the offer and what already stands in the
 * room. FillItemsLists builds the cards, and OnSpawnItem and OnItemRemoved then show or hide them
 * as pieces are placed and taken back, all through currentItemsDic. The current room must be set
 * before FillItemsLists, which reads its layout.
 */
#include "game/house/screens/EditRoomPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "game/house/decorationcards/DecorationItem.hpp"
#include "game/house/decorationcards/DecorationItemEditRoom.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/localization/Localized.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

namespace {

constexpr int mostFromInventory = 99;

// The clamp applies only to the inventory count: 120 left to place are offered as 99, and a
// negative number as 0. A fixed Count is passed on as it is.
int Offered(const MenuDecoItem& entry, const DecorationItemData& item) {
    return entry.useInventoryCount ? std::clamp(DecorationItem::LeftToPlace(item), 0, mostFromInventory)
                                   : entry.Count;
}

} // namespace

DESCRIBE(EditRoomPopup, roomPopupBase) {
    type.Field("titleInventory", &EditRoomPopup::titleInventory).Required();
    type.Field("DecorationContainer", &EditRoomPopup::decorationContainer).Required();
    type.Field("scroll", &EditRoomPopup::scroll).Required();
}

void EditRoomPopup::FillItemsLists(const std::vector<MenuDecoItem>& entries, bool noHideButton) {
    for (const MenuDecoItem& entry : entries) {
        // The first entry for a decoration wins. A later one with the same id is skipped, and its
        // count is not added. ItemOf has already logged an entry that names no decoration.
        if (const auto item = ItemOf(entry); item && !currentItemsDic.contains(item->ID())) {
            AddCard(item, Offered(entry, *item));
        }
    }
    // The offer has to be in the dictionary by now, because AddRoomItem raises the count of an
    // existing card and makes one only when the id is new. For an id not offered with three pieces
    // in the room, the first makes a card with a count of 1 and the other two each call
    // AddDecoAmount on it. Stacked pieces count like those they stand on.
    for (const auto& record : CurrentRoom()->LayoutConfig()->PlaceablesInRoom()) {
        AddRoomItem(record->id);
        for (const PlaceableData& stacked : record->stackedPlaceables) {
            AddRoomItem(stacked.id);
        }
    }
    bool anyLeft = false;
    for (const auto& [id, card] : currentItemsDic) {
        // Availability is asked only now, when the counts from both the offer and the room are in.
        card->SetActive(card->CheckAvailability());
        anyLeft |= card->GetNode().ActiveSelf();
    }
    // With nothing to place, waiting for a placement would leave no way out.
    if (noHideButton || !anyLeft) {
        ShowAcceptButton();
    }
}

void EditRoomPopup::AddCard(Ref<DecorationItemData> item, int count) {
    const auto card = engine::Instantiate(decorationContainer, scroll->Content()->GetNode());
    card->SetAsDecoItem(item, this, scroll, count);
    Listen(*card);
    currentItemsDic[item->ID()] = card;
}

void EditRoomPopup::AddRoomItem(int id) {
    if (currentItemsDic.contains(id)) {
        currentItemsDic[id]->AddDecoAmount();
    } else if (const auto item = DecorationItemsDatabase::GetItemByID(id)) {
        AddCard(item, 1);
    } else {
        Log::Error("Fail to obtain deco item by id {}", id);
    }
}

void EditRoomPopup::SetOwnerTitle(const std::string& ownerId) {
    if (const auto owner = MirelGameManager::NeighborsManager()->GetNeighborData(ownerId)) {
        // The title takes what stands before the first space, so "Mary Ann" gives "Mary", and a
        // name without a space is used whole.
        const std::string firstName = engine::Split(owner->CharacterName(), ' ').front();
        titleInventory->GetComponent<Localized>()->SetEnabled(false);
        titleInventory->SetText(Localization::GetFormat("NeighborInventory_Title", firstName));
    }
}

void EditRoomPopup::OnSpawnItem(Ref<DecorationItemData> item) {
    // An id without a card would make at throw. The call comes by way of Listen, which AddCard
    // applies only to cards that it also enters in the dictionary.
    const auto card = currentItemsDic.at(item->ID());
    card->SetActive(card->CheckAvailability());
}

void EditRoomPopup::OnItemRemoved(Ref<DecorationItemData> item) {
    // The material that a room came with has no card.
    const auto found = item ? currentItemsDic.find(item->ID()) : currentItemsDic.end();
    // A card with something to place again moves to the front of the list, where the player can
    // find it. An empty item, or one without a card, ends the search at end() and changes nothing.
    if (found != currentItemsDic.end() && found->second->CheckAvailability()) {
        found->second->GetNode().SetAsFirstSibling();
        found->second->SetActive(true);
    }
}

} // namespace trovelle
