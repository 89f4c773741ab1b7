/*
 * Checks that item amounts, the save's text and the decorations derived from items agree with one
 * another. The inventory tests write through an item or straight into its saved record and read
 * back through the database. The decoration tests look up records by several keys and then change
 * owned amounts to see a set unlock and lock again.
 */
#include "game/core/save/SaveManager.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/DecorationSetData.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/shell/localization/Localization.hpp"
#include "support/Frames.hpp"

namespace trovelle {

namespace {

constexpr int chairId = 10101002;

TEST(Inventory, KeepsAmountsWithinBoundsAndStampsTheFirstChange) {
    engine::Clock::UseVirtual({2026, 12, 18, 7, 55, 57});
    const auto chair = InventoryDatabase::GetItemByID(chairId);
    const auto decoration = DecorationItemsDatabase::GetItemByInventoryID(chairId);
    // Before the first change the date is a default DateTime, which stands for an item not yet
    // obtained.
    EXPECT_EQ(decoration->FirstUnlockDate(), engine::DateTime());

    chair->SetAmount(3);
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>(
                  "InventoryStoredData:InventoryItemStoredData_10101002"),
              R"({"amount":3,"firstUnlockDate":"12/18/2026 07:55:57","isRecentlyUnlock":false})");

    std::vector<int> announced;
    chair->AmountChanged.Add(chair, [&](int amount) { announced.push_back(amount); });
    // Moves the virtual clock past the stamp, so that a date written again by the later changes
    // would differ from 07:55:57.
    support::RunSeconds(2);
    // Adding the largest int to 3 would overflow a plain sum; the amount must stop at TopAmount
    // instead, and -5 must stop at 0. Listeners hear these bounded amounts, not the ones asked
    // for.
    chair->AddAmount(std::numeric_limits<int>::max());
    chair->SetAmount(-5);
    EXPECT_EQ(announced, std::vector({chair->TopAmount(), 0}));
    EXPECT_EQ(decoration->FirstUnlockDate(), engine::DateTime(2026, 12, 18, 7, 55, 57));
}

// Amounts are read from the save's text, so a text written by anything else, such as a restored save, is
// seen.
TEST(Inventory, ReadsWhatTheSaveHoldsNowWhoeverWroteIt) {
    const auto chair = InventoryDatabase::GetItemByID(chairId);
    const std::string record = "InventoryStoredData:InventoryItemStoredData_10101002";
    chair->SetAmount(2);
    EXPECT_EQ(chair->GetAmount(), 2);
    // Bypasses the item and replaces its whole record, so an amount cached at the read above would
    // still give 2.
    SaveManager::SetPersistentVariable<std::string>(record, R"({"amount":4})");
    EXPECT_EQ(chair->GetAmount(), 4);
    SaveManager::SetPersistentVariable<std::string>(record, R"({"amount":4,"isRecentlyUnlock":true})");
    EXPECT_TRUE(chair->GetIsRecentlyUnlock());
    EXPECT_EQ(chair->GetAmount(), 4);
}

TEST(Inventory, AnItemJoinsByBeingAnAsset) {
    support::Provide("Items/Ticket",
                     R"({ "type": "ConsumableInventoryData", "id": 399001, "dataName": "Ticket",
        "parentInventory": "Inventory/KeyItems", "defaultValue": 5, "hasUnlimitedAmount": true })");
    const auto ticket = InventoryDatabase::GetItemByName("Ticket");
    EXPECT_EQ(std::ranges::count(InventoryDatabase::GetInventoryByID(3)->Items(), ticket), 1);
    EXPECT_EQ(InventoryDatabase::GetItemByUniqueID(ticket->UniqueID()), ticket);
    // Nothing has been saved for the ticket yet, so its defaultValue of 5 is the answer until
    // SetAmount writes 700.
    EXPECT_EQ(ticket->GetAmount(), 5);
    ticket->SetAmount(700);
    EXPECT_EQ(ticket->GetAmount(), 700);
    EXPECT_FALSE(InventoryDatabase::GetItemByUniqueID("no guid"));
}

TEST(Decorations, FollowFromTheFurnitureRecords) {
    const auto wallpaper = DecorationItemsDatabase::GetItemByID(2011).As<MaterialDecorationItemData>();
    EXPECT_EQ(wallpaper->MaterialType(), FloorWallType::Wall);
    // The decoration and its inventory item have different IDs, 2011 and 10202011, so one must not
    // be passed where the other is expected.
    EXPECT_EQ(wallpaper->InventoryItemData()->ID(), 10202011);
    EXPECT_EQ(wallpaper->ParentSet(), DecorationItemsDatabase::GetSetByName("FirstHome"));
    // None places no restriction on its half of the filter, while a value that is given must
    // match: the wallpaper passes as Wallpaper but fails as Kitchen.
    EXPECT_TRUE(wallpaper->PassesFilters(RooomFilter::None, DecorationTypeFilter::Wallpaper));
    EXPECT_FALSE(wallpaper->PassesFilters(RooomFilter::Kitchen, DecorationTypeFilter::None));
    EXPECT_EQ(Localization::Get(DecorationItemsDatabase::GetItemByName("spindle")->DataName()),
              "Spindle Chair");
}

TEST(Decorations, ASetAsksForItsItemsAndRefusesTheExcluded) {
    support::Provide("test/Set", R"({ "type": "DecorationSetData", "id": 1, "dataName": "Test",
        "requiredItems": [{ "itemData": "Items/furniture/spindle_chair", "mode": "GreaterThan" }],
        "excludedItems": ["Items/furniture/peach_sofa"] })");
    const auto set = engine::Assets::Require<DecorationSetData>("test/Set");
    // The required item names no amount, and GreaterThan is strict: one chair is not enough, two
    // are.
    InventoryDatabase::GetItemByID(chairId)->SetAmount(1);
    EXPECT_FALSE(set->IsUnlocked());
    InventoryDatabase::GetItemByID(chairId)->SetAmount(2);
    EXPECT_TRUE(set->IsUnlocked());
    // The two chairs are still owned, so the excluded sofa alone locks the set again.
    InventoryDatabase::GetItemByName("peach_sofa")->SetAmount(1);
    EXPECT_FALSE(set->IsUnlocked());
}

} // namespace

} // namespace trovelle
