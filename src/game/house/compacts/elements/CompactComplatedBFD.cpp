/*
 * Fills the reward popup from a compact's data, in the single pass of InitRewards. The currencies
 * are noted in owed and shown, the reward items go into the inventory at once, and the unlocked
 * ones are reported to the furniture database manager. Both item lists draw their cells through
 * AddCell.
 */
#include "game/house/compacts/elements/CompactComplatedBFD.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(CompactComplatedBFD, RewardPopup) {
    type.Field("unlockItem", &CompactComplatedBFD::unlockItem).Required();
    type.Field("rewardParent", &CompactComplatedBFD::rewardParent).Required();
    type.Field("contentUnlockedItems", &CompactComplatedBFD::contentUnlockedItems).Required();
    type.Field("heartDisplay", &CompactComplatedBFD::heartDisplay).Required();
    type.Field("gemsDisplay", &CompactComplatedBFD::gemsDisplay).Required();
    type.Field("compactIcon", &CompactComplatedBFD::compactIcon).Required();
    type.Field("characterIcon", &CompactComplatedBFD::characterIcon).Required();
}

// Call it once for each popup: a second call would replace owed, but add the items and their cells
// again.
void CompactComplatedBFD::InitRewards(const CompactData& compact) {
    characterIcon->SetPicture(compact.CharacterIcon());
    compactIcon->SetPicture(compact.CompactIcon());
    owed = {.coins = compact.CoinsComplateRewards(), .gems = compact.GemsCompledRewards()};
    heartDisplay->ShowAmount(owed.coins);
    gemsDisplay->ShowAmount(owed.gems);
    GiveItems(compact.OnComplateRewards());
    UnlockItems(compact.OncomplateUnlocks());
}

void CompactComplatedBFD::GiveItems(const std::vector<int>& itemIds) {
    for (const int id : itemIds) {
        if (const auto item = InventoryDatabase::GetItemByID(id)) {
            // An id listed twice gives two items and two cells. The amount is added whether or not
            // AddCell can show the item.
            item->AddAmount(1);
            AddCell(*item, rewardParent);
        } else {
            Log::Info("WRONG ID, not a furniture not clothes");
        }
    }
}

void CompactComplatedBFD::UnlockItems(const std::vector<int>& itemIds) {
    std::vector<std::string> newInStore;
    for (const int id : itemIds) {
        const auto item = InventoryDatabase::GetItemByID(id);
        if (!item || !AddCell(*item, contentUnlockedItems)) {
            Log::Warning("Unknown item type for ID: {}", id);
        } else if (DecorationItemsDatabase::GetItemByInventoryID(id)) {
            // An item that can be shown but is no decoration keeps its cell and is left out of
            // this list.
            newInStore.push_back(std::to_string(id));
        }
    }
    MirelGameManager::FurnitureDatabaseManager()->AddUnlockedItems(newInStore, false);
}

bool CompactComplatedBFD::AddCell(const InventoryItemData& item, Ref<Node> parent) {
    // The cell has to exist before ShowItem can tell whether it suits the item, so one that fails
    // stays under the parent, inactive.
    const auto cell = engine::Instantiate(unlockItem, parent);
    const bool isShown = cell->ShowItem(item);
    cell->SetStaticValue();
    cell->SetActive(isShown);
    return isShown;
}

} // namespace trovelle
