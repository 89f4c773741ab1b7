/*
 * Presents a newly gained room and hands out what comes with it. SetData walks through the
 * products of the room's furniture sets, lets AddIcon and ShowName make a cell for each until the
 * limit is reached, and reports them to the store's database. It then grants the room's items, so
 * it is more than a display call and a second call would grant again.
 */
#include "game/house/unlocking/UnlockRoomBfdPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(UnlockRoomBfdPopup, ModalWithClosePopup) {
    type.Field("roomPicture", &UnlockRoomBfdPopup::roomPicture).Required();
    type.Field("contentRewards", &UnlockRoomBfdPopup::contentRewards).Required();
    type.Field("iconCell", &UnlockRoomBfdPopup::iconCell).Required();
    type.Field("maxItemsToShow", &UnlockRoomBfdPopup::maxItemsToShow);
}

void UnlockRoomBfdPopup::SetData(Ref<RoomInventoryData> room) {
    title->SetText(Localization::Get("NewRoom"));
    roomPicture->SetPicture(room->Icon());
    PlaySound("SFX_Level_Up_Unlock");
    for (const auto& set : room->FurnitureSetToUnlock()) {
        const auto products = set->GetAllProducts();
        for (const auto& product : products) {
            AddIcon(*product);
        }
        // The whole set is passed on, including products that got no cell: with a limit of 6 and a
        // set of 10, six are shown and ten reported.
        MirelGameManager::FurnitureDatabaseManager()->AddNewsetsItems(products);
    }
    RoomsManager::GrantUnlockables(*room);
}

void UnlockRoomBfdPopup::AddIcon(const ProductObject& product) {
    // The limit counts the children of contentRewards, so the sets share it, and anything already
    // in that node uses it up as well. With a limit of 4 and two sets of 3, only the first product
    // of the second set gets a cell.
    if (contentRewards->ChildCount() >= maxItemsToShow) {
        return;
    }
    const auto cell = engine::Instantiate(iconCell, contentRewards);
    // Inactive nodes are searched too, so the display is found even if the cell's template has it
    // switched off.
    const auto display = cell->GetComponentInChildren<DecorationItemDisplay>(engine::Inactive::Include);
    display->LoadItemIcon(DecorationItemsDatabase::GetItemByInventoryID(product.inventoryId()));
    ShowName(*cell, product);
}

// A cell with a place for a name shows the piece's, so that the player knows what comes to the store.
void UnlockRoomBfdPopup::ShowName(const Node& cell, const ProductObject& product) {
    const auto label = cell.Find("Name");
    // A cell without a "Name" node, or with no text on it, simply stays without a name.
    if (const auto text = label ? label->GetComponent<engine::Text>() : nullptr) {
        const std::string& key = product.name();
        // An unknown key clears the label, so neither the raw key nor the template's own text is
        // shown.
        text->SetText(Localization::KeyExist(key) ? Localization::Get(key) : std::string());
    }
}

} // namespace trovelle
