/*
 * Fills a card with the name and picture of a set, marks it when that set is the active room of
 * the player's house, and hands the set to the decoration manager when the card is picked.
 */
#include "game/house/decorationcards/DecorationSetSelector.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Image.hpp"
#include "game/house/places/PlayerRoomsController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"

namespace trovelle {

DESCRIBE(DecorationSetSelector, Component) {
    type.Field("image", &DecorationSetSelector::image).Required();
    type.Field("inUse", &DecorationSetSelector::inUse).Required();
    type.Method("SwapToThisData", &DecorationSetSelector::SwapToThisData);
}

void DecorationSetSelector::SetInventoryData(Ref<trovelle::SetInventoryData> data) {
    setInventoryData = data;
    GetNode().SetName("Card_" + data->DataName());
    image->SetPicture(data->Icon());
    Refresh();
}

void DecorationSetSelector::Refresh() {
    const auto house = DecorationManager::Instance()->PlayerRoomController();
    // The mark is also off while there is no room controller. It does not follow later changes by
    // itself, so Refresh() has to be called again after a swap.
    inUse->SetActive(house && house->GetActiveRoom() == setInventoryData);
}

void DecorationSetSelector::SwapToThisData() {
    if (setInventoryData) {
        Log::Info("Selected this :{}swap set!", setInventoryData->DataName());
        DecorationManager::Instance()->SwapSetPopup(setInventoryData);
    }
}

} // namespace trovelle
