/*
 * Supplies the house sets' store and the favour with which FurnitureDraws weighs its products. The
 * weights rest on lastRoom, which comes from the described data and is not changed by the class,
 * and on Rooms, which is also where a product's room is looked up.
 */
#include "game/economy/store/SetsDatabaseManager.hpp"

#include "engine/Describe.hpp"
#include "game/economy/inventory/InventoryData.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(SetsDatabaseManager, Component) {
    type.Field("setDatas", &SetsDatabaseManager::setDatas);
    type.Field("setsStore", &SetsDatabaseManager::setsStore).Required();
    type.Field("lastRoom", &SetsDatabaseManager::lastRoom);
    type.Field("roomsData", &SetsDatabaseManager::roomsData).Required();
    type.Method("ItemsUnlockedInStore", &SetsDatabaseManager::ItemsUnlockedInStore);
}

Ref<SetsDatabaseManager> MirelGameManager::SetsDatabaseManager() {
    return OneInScene<trovelle::SetsDatabaseManager>();
}

void SetsDatabaseManager::ItemsUnlockedInStore() const {
    for (const auto& set : setDatas) {
        Log::Info("set namekey {} set name {} ", set->GetAmount(), set->DataName());
    }
}

// Reads only roomsData, whereas FurnitureDraws::AllRooms goes through the whole inventory
// database. Built anew on each call, and items that are not rooms are skipped.
std::vector<Ref<RoomInventoryData>> SetsDatabaseManager::Rooms() const {
    std::vector<Ref<RoomInventoryData>> rooms;
    for (const auto& item : roomsData->Items()) {
        if (const auto room = item.As<RoomInventoryData>()) {
            rooms.push_back(room);
        }
    }
    return rooms;
}

} // namespace trovelle
