/*
 * Checks the rules of the economy together with the balance content they run on. The fixture
 * builds the economy managers for each test; some tests pay and grant through the currencies,
 * others read the tables for repairs, gifts and unlocks. Those table checks fail when the content
 * is edited into a state the game cannot use, even if no code has changed.
 */
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/economy/trading/ProductObject.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/DecorationSetData.hpp"
#include "support/Frames.hpp"

namespace trovelle {

namespace {

class Balance : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the node has to stay first: the
    // other two look up their components on it.
    Ref<Node> managers = support::Build(R"({ "use": "scenes/game/managers/Economy" })");
    Ref<BalanceManager> balance = managers->GetComponent<BalanceManager>();
    Ref<CurrencyController> currencies = managers->GetComponent<CurrencyController>();
};

TEST_F(Balance, APaymentNeedsItsWholeCost) {
    currencies->AddTo(CurrencyType::SoftCurrency01, 10);
    EXPECT_FALSE(currencies->TryBuyWith(CurrencyType::SoftCurrency01, 11));
    EXPECT_TRUE(currencies->TryBuyWith(CurrencyType::SoftCurrency01, 10));
    EXPECT_EQ(currencies->GetAmount(CurrencyType::SoftCurrency01), 0);
}

// A balance is a count: grants stop at the largest int and at nothing, and a negative price buys nothing.
TEST_F(Balance, ABalanceNeverWrapsNorGoesBelowNothing) {
    constexpr int most = std::numeric_limits<int>::max();
    for (const CurrencyType currency : {CurrencyType::SoftCurrency01, CurrencyType::HardCurrency01}) {
        currencies->AddTo(currency, most);
        // Added plainly, the second grant would overflow; it must leave the balance at the limit.
        currencies->AddTo(currency, most);
        EXPECT_EQ(currencies->GetAmount(currency), most);
        // Taking away a price of -1 would add one to the balance, so the purchase is refused and
        // the amount stays the same.
        EXPECT_FALSE(currencies->TryBuyWith(currency, -1));
        EXPECT_EQ(currencies->GetAmount(currency), most);
        // The first withdrawal lands exactly on 0, and the second tries to go below it.
        currencies->AddTo(currency, -most);
        currencies->AddTo(currency, -most);
        EXPECT_EQ(currencies->GetAmount(currency), 0);
    }
}

TEST_F(Balance, ExperienceEndsAtTheHighestLevel) {
    currencies->SetLevel(currencies->MaxLevel() - 1);
    currencies->AddTo(CurrencyType::Exp, 5);
    currencies->SetLevel(currencies->MaxLevel());
    currencies->AddTo(CurrencyType::Exp, 5);
    // Two grants of 5 leave 5 and not 10, as experience does not pile up at the highest level.
    EXPECT_EQ(currencies->GetAmount(CurrencyType::Exp), 5);
    EXPECT_EQ(currencies->CurrentExpPerLevel(), balance->PlayerLevel().Data().back().exp);
}

// Repairs take longer the more rooms are owned, and never a whole day.
TEST_F(Balance, ARepairTakesFromTheRowOfTheRoomsOwned) {
    const auto& tiers = balance->RoomsTier();
    // With fewer than two rows the loop would compare nothing and the test would pass without
    // proof.
    ASSERT_GE(tiers.Count(), 2);
    for (int owned = 1; owned < tiers.Count(); ++owned) {
        EXPECT_LT(tiers[owned - 1].time, tiers[owned].time);
    }
    EXPECT_LT(tiers.Data().back().time + 1, 24 * 60 * 60);
    // An index past either end takes the nearest row, so owning more rooms than the table lists
    // still gives a repair time.
    EXPECT_EQ(tiers.Clamped(tiers.Count() + 3).time, tiers.Data().back().time);
    EXPECT_EQ(tiers.Clamped(-1).time, tiers[0].time);
}

TEST_F(Balance, EveryLevelHasAGift) {
    // Level 0 lies below the first gift and gets that of level 1; 17 lies above the last and gets
    // that of level 5. The step from 5 back to 2 shows that the gift is chosen afresh and does not
    // only move up.
    for (const auto [level, gift] : {std::pair(0, 1), {3, 3}, {5, 5}, {2, 2}, {17, 5}}) {
        balance->SetPlayerCurrentLevel(level);
        balance->CheckLevelMGD();
        EXPECT_EQ(balance->MirelGiftData()->levelRequired, gift);
    }
}

TEST_F(Balance, EveryDecorationGoesOnSaleOnce) {
    const auto stores = support::Build(R"({ "use": "scenes/game/managers/FurnitureDatabase" })");
    std::set<int> starters;
    for (const auto& product : stores->GetComponent<FurnitureDatabaseManager>()->DefaultProducts()) {
        starters.insert(product->inventoryId());
    }
    ASSERT_FALSE(starters.empty());
    ASSERT_EQ(std::ssize(balance->PlayerLevelDatas()), currencies->MaxLevel());
    // A multiset keeps duplicates, so an item unlocked at two levels counts 2 and fails; a plain
    // set would hide it.
    std::multiset<std::string> unlocked;
    for (const auto& level : balance->PlayerLevelDatas()) {
        unlocked.insert(level->setUnlock.begin(), level->setUnlock.end());
    }
    for (const auto& item : DecorationItemsDatabase::GetAllItems()) {
        // Two different ids are at work: starters are known by their inventory id, unlocks by the
        // decoration's own id written as text.
        const bool isStarter = starters.contains(item->InventoryItemData()->ID());
        EXPECT_EQ(unlocked.count(std::to_string(item->ID())), isStarter ? 0u : 1u)
            << item->DataName()
            << " is on sale from the start, or at one level of content/balance/level_rewards.jsonc";
    }
}

} // namespace

} // namespace trovelle
