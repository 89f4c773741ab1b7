/*
 * Fills the level-up screen from one row of the balance table and hands out what that row holds.
 * SetPlayerLevel is the way in: it notes the coins and gems in owed, then runs GrantItems,
 * UnlockItems and ArrangeUnlocked in that order, since the arranging counts the cells that the
 * unlocking has made. Both item functions skip an id for which no item is found and instantiate
 * unlockItem once for each of the others.
 */
#include "game/progression/level/PlayerLevelUpPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/layout/GridLayout.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(PlayerLevelUpPopup, RewardPopup) {
    type.Field("unlockItem", &PlayerLevelUpPopup::unlockItem).Required();
    type.Field("textLv", &PlayerLevelUpPopup::textLv).Required();
    type.Field("heartDisplay", &PlayerLevelUpPopup::heartDisplay).Required();
    type.Field("gemsDisplay", &PlayerLevelUpPopup::gemsDisplay).Required();
    type.Field("rewardParent", &PlayerLevelUpPopup::rewardParent).Required();
    type.Field("unlockedSection", &PlayerLevelUpPopup::unlockedSection).Required();
    type.Field("contentUnlockedItems", &PlayerLevelUpPopup::contentUnlockedItems).Required();
    type.Field("compactKeysInventory", &PlayerLevelUpPopup::compactKeysInventory).Required();
}

void PlayerLevelUpPopup::SetPlayerLevel(int level) {
    const auto& rows = MirelGameManager::BalanceManager()->PlayerLevelDatas();
    // The level just left is the row index, and levels past the table reuse its last row: with 30
    // rows, levels 29 and 35 both read row 29.
    const Ref<PlayerLevelData> row = rows.at(std::min<size_t>(level, rows.size() - 1));
    textLv->SetText(std::to_string(level + 1));
    owed = {.coins = row->coinsReward, .gems = row->gemsReward};
    heartDisplay->ShowAmount(owed.coins);
    gemsDisplay->ShowAmount(owed.gems);
    GrantItems(row->itemsFreeRewards);
    UnlockItems(row->setUnlock);
    ArrangeUnlocked();
    QoAnalytics::Send("Level_Up", {{"Level", level + 1}});
    PlaySFX();
}

void PlayerLevelUpPopup::GrantItems(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        if (const auto item = FindRewardItem(id)) {
            item->AddAmount(1);
            engine::Instantiate(unlockItem, rewardParent)->ShowItem(*item);
        }
    }
}

// Unlike GrantItems, this adds nothing to the item's amount. The section is switched on by the
// first id that is found, so a level that unlocks nothing leaves it as it was.
void PlayerLevelUpPopup::UnlockItems(const std::vector<std::string>& ids) {
    std::vector<std::string> newInStore;
    for (const std::string& id : ids) {
        const auto item = FindRewardItem(id);
        if (!item) {
            continue;
        }
        unlockedSection->SetActive(true);
        const auto cell = engine::Instantiate(unlockItem, contentUnlockedItems);
        // A key gets its cell but stays out of the store's list; another item joins that list only
        // if ShowItem returns true.
        if (item->ParentInventory() == compactKeysInventory) {
            cell->ShowKey(*item);
        } else if (cell->ShowItem(*item)) {
            newInStore.push_back(std::to_string(item->ID()));
        }
    }
    MirelGameManager::FurnitureDatabaseManager()->AddUnlockedItems(newInStore, true);
}

// A row of many cards fits the screen only when shrunk. On a screen with room for a second row beneath the
// first, such as a tablet's, they stand in two rows at their full size instead, so that their names stay easy
// to read.
void PlayerLevelUpPopup::ArrangeUnlocked() {
    constexpr float designedHeight = 1080;
    constexpr int fewestToWrap = 6;
    const Ref<engine::GridLayout> grid = contentUnlockedItems->GetComponent<engine::GridLayout>();
    const int count = contentUnlockedItems->ChildCount();
    engine::Rect& items = engine::Rect::Of(*contentUnlockedItems);
    engine::Rect& section = engine::Rect::Of(*unlockedSection);
    const float rows = 2;
    const float tallRows = rows * grid->CellSize().y + grid->Spacing().y;
    // The extra height that two full-size rows need over the single row as it is drawn now, so it
    // has to be read before the scale and heights change below. With cells 200 high, spacing 20
    // and a row of 300 at scale 0.8, that is 420 - 240 = 180.
    const float growth = tallRows - items.Height() * contentUnlockedItems->LocalScale().y;
    const float spare = engine::Rect::Of(GetNode()).Height() - designedHeight;
    if (count < fewestToWrap || spare < growth) {
        grid->SetColumns(std::max(count, 1));
        return;
    }
    // Rounds up so that an odd card goes to the first row: 7 cards make 4 columns, in rows of 4
    // and 3.
    grid->SetColumns((count + 1) / 2);
    contentUnlockedItems->SetLocalScale(Vec3(1));
    items.SetHeight(tallRows);
    section.SetHeight(section.Height() + growth);
}

} // namespace trovelle
