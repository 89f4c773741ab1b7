#include "game/economy/store/SetsDatabaseManager.hpp"

#include "engine/Describe.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(SetsDatabaseManager, Component) {
    type.Field("setsStore", &SetsDatabaseManager::setsStore).Required();
    type.Field("lastRoom", &SetsDatabaseManager::lastRoom);
    type.Method("ItemsUnlockedInStore", &SetsDatabaseManager::ItemsUnlockedInStore);
}

Ref<SetsDatabaseManager> MirelGameManager::SetsDatabaseManager() {
    return OneInScene<trovelle::SetsDatabaseManager>();
}

void SetsDatabaseManager::ItemsUnlockedInStore() const {
    for (const auto& set : setsStore->GetAllInventoryItems()) {
        Log::Info("set namekey {} set name {} ", set->GetAmount(), set->DataName());
    }
}

} // namespace trovelle
