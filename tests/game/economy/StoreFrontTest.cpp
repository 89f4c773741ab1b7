/*
 * Checks how a store front fills its slots, keeps them between visits and records sales. Front
 * writes items, products and a store as assets and builds the controller over them; the tests then
 * restock, mark slots bought or set the front up again. Slots are saved in Preferences under the
 * store's name and the slot's number, and one test damages such an entry on purpose. Shown turns
 * the slots into product numbers for comparison.
 */
#include <set>
#include "engine/device/Preferences.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/storefronts/NStoreController.hpp"
#include "game/economy/trading/NStoreObject.hpp"
#include "support/Analytics.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

const PersistentVariable<int> coins("Inventory_Currency:Inventory_Currency_soft_currency01");
constexpr int firstId = 390000;

/// A front with three slots over so many products, which cost 15, 30, 45 and so on; the odd ones are
/// renewable.
Ref<NStoreController> Front(int products, std::string_view modifier = "") {
    // Product n has the ID firstId + n, which lets Shown recover n by subtraction. The same ID
    // serves for the item in the inventory.
    std::string ids;
    for (int n = 0; n < products; ++n) {
        support::Provide(fmt::format("Items/Ware{}", n),
                         fmt::format(R"({{ "type": "InventoryItemData", "id": {},
            "dataName": "Ware{}", "parentInventory": "Inventory/KeyItems", "topAmount": 3 }})",
                                     firstId + n, n));
        support::Provide(fmt::format("Products/Ware{}", n),
                         fmt::format(R"({{ "use": "economy/CoinProduct", "item": "Items/Ware{}",
            "costAmmounts": [{}], "sellAmmounts": [4], "isRenewable": {}, "modifiers": [{}] }})",
                                     n, 15 * (n + 1), n % 2 == 1, modifier));
        ids += fmt::format("{}{}", n ? "," : "", firstId + n);
    }
    support::Provide("Stores/Stall",
                     fmt::format(R"({{ "type": "NStoreObject", "idStore": 1, "itemIds": [{}] }})", ids));
    return support::Build(
               R"({ "NStoreController": { "store": "Stores/Stall", "storeName": 7, "itemsHolder": "@" } })")
        ->GetComponent<NStoreController>();
}

std::vector<int> Shown(const NStoreController& front) {
    std::vector<int> numbers;
    for (const auto& slot : front.ItemsOnStore()) {
        // An empty slot keeps its place as -1, so positions in the result still match slot
        // positions.
        numbers.push_back(slot ? slot->Index() - firstId : -1);
    }
    return numbers;
}

TEST(StoreFront, TheFirstSlotIsOneOfTheThreeCheapestAndTheOthersAreAnything) {
    const auto front = Front(10);
    std::set<int> first;
    std::set<int> last;
    // With 200 restocks, all ten products have ample chance to turn up in the last slot, while the
    // first must stay within 0, 1 and 2.
    for (int restock = 0; restock < 200; ++restock) {
        front->OnTimeUp();
        first.insert(Shown(*front).front());
        last.insert(Shown(*front).back());
    }
    EXPECT_EQ(first, (std::set{0, 1, 2}));
    EXPECT_EQ(last.size(), 10u);
}

TEST(StoreFront, WhatIsOwnedReturnsOnlyIfRenewableAndBelowItsTop) {
    const auto front = Front(4);
    // Product 0 is owned and not renewable, so it is out. Product 1 is renewable and holds 1 of 3,
    // so it may return; product 3 is renewable but full at 3. With 2, which is not owned, that
    // leaves two products for three slots.
    InventoryDatabase::GetItemByID(firstId)->SetAmount(1);
    InventoryDatabase::GetItemByID(firstId + 1)->SetAmount(1);
    InventoryDatabase::GetItemByID(firstId + 3)->SetAmount(3);
    front->OnTimeUp();
    const auto shown = Shown(*front);
    EXPECT_EQ(std::set(shown.begin(), shown.end()), (std::set{-1, 1, 2}));
    // The slot left empty has no saved entry either, so a later SetUp has nothing to restore
    // there.
    EXPECT_FALSE(engine::Preferences::HasKey("7_Item_2"));
}

TEST(StoreFront, SlotsAndSalesLastUntilTheRestockAndADamagedOneIsSkipped) {
    const auto front = Front(6);
    const auto shown = Shown(*front);
    front->OnBuyItem(front->ItemsOnStore()[0]);
    front->OnBuyItem(front->ItemsOnStore()[1]);
    // Setting up again before the restock is due must bring back the same products along with
    // their sold marks.
    front->SetUp();
    EXPECT_EQ(Shown(*front), shown);
    // 500 coins cover any product here, the dearest costing 90, so the refusal comes from the sold
    // mark and not from the price.
    coins.SetValue(500);
    EXPECT_FALSE(front->ItemsOnStore()[0]->OnBuy(*front, 1));
    EXPECT_FALSE(front->IsStoreSoldOut());

    // Slot 2 was the one still unsold. Once its unreadable entry is skipped, the two sold slots
    // are all that remain and the store counts as sold out.
    engine::Preferences::SetString("7_Item_2", "{oops");
    front->SetUp();
    EXPECT_EQ(front->ItemsOnStore().size(), 2u);
    EXPECT_TRUE(front->IsStoreSoldOut());

    // By now the restock is due, so this SetUp draws new slots instead of restoring the sold ones.
    support::RunSeconds(5.1);
    front->SetUp();
    EXPECT_FALSE(front->IsStoreSoldOut());
}

TEST(StoreFront, MarkingASlotBoughtTellsOfItButLeavesThePaymentToTheSlot) {
    const auto front = Front(3);
    coins.SetValue(100);
    const auto slot = front->ItemsOnStore()[0];
    front->OnBuyItem(slot);
    EXPECT_TRUE(slot->SerializedData().tierUnlocked);
    // The slot is marked but no coins leave and no item arrives, which is why the event reports
    // AmountOnInventory=0.
    EXPECT_EQ(coins.Value(), 100);
    const auto events = support::SentEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].ToString().ends_with(
        fmt::format(" ItemID={} AmountOnInventory=0 Cost={} Currency=No premium Status=Purchased",
                    slot->Index(), slot->Cost())))
        << events[0].ToString();
}

TEST(StoreFront, AModifierLeavesAFractionInCostAloneAndOnlyWhatIsOwnedSellsBack) {
    const auto slot = Front(1, R"({ "costPriceMultiplier": 0.5 })")->ItemsOnStore()[0];
    // Half of 15 is 7.5. Cost keeps the fraction, while Costs drops it to 7.
    EXPECT_EQ(slot->Cost(), 7.5);
    EXPECT_EQ(slot->Costs(), std::vector{7.0});

    slot->InventoryItem()->SetAmount(1);
    slot->OnSell();
    // The single item went with the first sale, so the second pays nothing and the coins stay at
    // 4.
    slot->OnSell();
    EXPECT_EQ(coins.Value(), 4);
}

} // namespace

} // namespace trovelle
