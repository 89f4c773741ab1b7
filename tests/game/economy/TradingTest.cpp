/*
 * Checks buying from a store and the rules that change its prices and availability. TicketStore
 * writes an item, a product, a service and a store as assets, with modifiers placed at the levels
 * a test chooses, and returns the store from TradingManager. Prices are paid from saved currency
 * variables, which the tests set and read directly. The last two tests evaluate time windows and
 * variable conditions by themselves, without a store.
 */
#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/trading/TradingManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {

namespace {

using engine::DateTime;

const PersistentVariable<int> coins("Inventory_Currency:Inventory_Currency_soft_currency01");
const PersistentVariable<int> shards("Inventory_Currency:Inventory_Currency_hard_currency01");
const DateTime mondayNoon(2026, 3, 2, 12);

/// A service that leaves a trace.
struct GiveShard : OnTrade {
    // Adds one shard and ignores the price it is given, so a change in shards shows that the
    // service ran.
    void OnBuyService(const ServiceObject&, const NStoreObject&, const std::vector<double>&) override {
        shards.SetValue(shards.Value() + 1);
    }

    DESCRIBED(GiveShard);
};

DESCRIBE(GiveShard, OnTrade) {}

/// A store with one ticket, of which the player may own four, at 10 coins and 2 shards.
Ref<NStoreObject> TicketStore(std::string_view own = "", std::string_view store = "",
                              std::string_view slot = "") {
    support::Provide("Items/Ticket", R"({ "type": "InventoryItemData", "id": 399001, "dataName": "Ticket",
        "parentInventory": "Inventory/KeyItems", "topAmount": 4 })");
    support::Provide("Products/Ticket", fmt::format(R"({{ "type": "ProductObject", "item": "Items/Ticket",
        "costAmmounts": [10, 2], "modifiers": [{}], "costCurrencies": [
          {{ "variable": "Inventory_Currency:Inventory_Currency_soft_currency01" }},
          {{ "variable": "Inventory_Currency:Inventory_Currency_hard_currency01" }}] }})",
                                                    own));
    support::Provide("Services/Shard", R"({ "type": "ServiceObject", "index": 1, "name": "Shard",
        "costAmmounts": [7], "classToExcecute": { "type": "GiveShard" } })");
    support::Provide("Stores/Test",
                     fmt::format(R"({{ "type": "NStoreObject", "idStore": 1, "storeName": "Test",
        "itemIds": [399001], "servicesIds": [1], "storeModifier": [{}], "modifiers": [[{}]] }})",
                                 store, slot));
    return TradingManager::GetStore("Test");
}

TEST(Trading, APurchaseNeedsEveryCurrencyAndRoomForTheItem) {
    const auto store = TicketStore();
    const auto ticket = InventoryDatabase::GetItemByID(399001);
    const auto state = [&] { return std::vector({coins.Value(), shards.Value(), ticket->GetAmount()}); };
    coins.SetValue(50);
    shards.SetValue(5);
    // Three tickets cost 30 coins and 6 shards. The coins suffice but only 5 shards are held, and
    // the coins must stay untouched too. A negative count and an item that the store does not list
    // are refused as well.
    EXPECT_FALSE(store->buyProduct(399001, 3));
    EXPECT_FALSE(store->buyProduct(399001, -1));
    EXPECT_FALSE(store->buyProduct(10101002));
    EXPECT_EQ(state(), std::vector({50, 5, 0}));

    shards.SetValue(10);
    EXPECT_TRUE(store->buyProduct(399001, 3));
    // The 20 coins and 4 shards left would pay for two tickets exactly, so it is the top amount of
    // 4 that refuses a total of 5.
    EXPECT_FALSE(store->buyProduct(399001, 2));
    EXPECT_EQ(state(), std::vector({20, 4, 3}));
    // One more ticket could be paid for and would fit, yet the owned product is no longer listed.
    EXPECT_TRUE(store->GetAvailableProducts(mondayNoon).empty());

    EXPECT_TRUE(store->TryBuy(store->GetService(1)));
    // The service names no currency and its 7 is taken in coins, 20 - 7 = 13; the fifth shard is
    // its effect.
    EXPECT_EQ(state(), std::vector({13, 5, 3}));
}

TEST(Trading, RulesGoFromSlotToStoreToEntry) {
    const std::string half = R"({ "costPriceMultiplier": 0.5 })";
    const std::string plus = R"({ "costAdditive": true, "costAdditiveAmount": 1.9 })";
    const std::string withdrawn = R"({ "available": false })";
    const std::string atNight =
        R"({ "available": false, "timeLapse": { "lapses": [{ "fromLapse": 22, "toLapse": 2 }] } })";
    const struct {
        std::string own, store, slot;
        std::vector<double> price;
        bool available;
    } cases[] = {
        {plus + "," + half, "", "", {5, 1}, true}, {withdrawn + "," + half, "", "", {10, 2}, false},
        {half, plus, "", {11, 3}, true},           {half, withdrawn, "", {10, 2}, false},
        {"", withdrawn, half, {5, 1}, true},       {half, atNight, atNight, {5, 1}, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.own + " | " + each.store + " | " + each.slot);
        const auto store = TicketStore(each.own, each.store, each.slot);
        EXPECT_EQ(store->GetPrice(store->GetProduct(399001), mondayNoon), each.price);
        EXPECT_EQ(store->IsAvailable(store->GetProduct(399001), mondayNoon), each.available);
        // Clears global state before the next case provides assets under the same names, so that
        // the new modifiers are read.
        engine::GlobalBase::ResetAll();
    }
}

TEST(Trading, WindowsOfOneUnitAreAlternativesAndAllUnitsMustHold) {
    // Two hour windows and a day window: one of the hours must fit and the day as well. An end
    // hour counts whole, so 18:59 still holds; 13:00 falls between the windows, and 7 March 2026
    // is a Saturday.
    const NTimeModifier officeHours{{{8, 12}, {14, 18}, {1, 5, Modifier::day}}};
    // A start after its end wraps round the new year: from 25 December, date 360, to 5 January.
    // The year window still applies, so 1 January 2028 fails.
    const NTimeModifier holidays{{{360, 5, Modifier::date}, {2026, 2027, Modifier::year}}};
    // Dates are numbered as in a leap year, which keeps 1 March at 61 and 31 December at 366 in
    // 2026 and 2028 alike.
    const NTimeModifier firstOfMarch{{{61, 61, Modifier::date}}};
    const NTimeModifier newYearsEve{{{366, 366, Modifier::date}}};
    const std::tuple<NTimeModifier, DateTime, bool> cases[] = {
        {officeHours, {2026, 3, 2, 18, 59}, true},
        {officeHours, {2026, 3, 2, 13}, false},
        {officeHours, {2026, 3, 7, 15}, false},
        {holidays, {2026, 12, 25}, true},
        {holidays, {2027, 1, 5}, true},
        {holidays, {2027, 1, 6}, false},
        {holidays, {2028, 1, 1}, false},
        {firstOfMarch, {2026, 3, 1}, true},
        {firstOfMarch, {2028, 3, 1}, true},
        {newYearsEve, {2026, 12, 31}, true},
        {newYearsEve, {2027, 1, 1}, false},
    };
    for (const auto& [windows, date, holds] : cases) {
        EXPECT_EQ(windows.Evaluate(date), holds) << date.ToString();
    }
}

TEST(Trading, VariableTestsOrderNumbersAndEquateTexts) {
    using enum NewGenericVarInfo::Operation;
    coins.SetValue(5);
    shards.SetValue(10);
    const std::pair<NewGenericVarInfo, bool> cases[] = {
        {{coins.Key(), greaterEqual, "5.0"}, true},    {{coins.Key(), equal, "5.0"}, false},
        {{coins.Key(), greater, ""}, false},           {{coins.Key(), lessEqual, "many"}, false},
        {{coins.Key(), less, "", shards.Key()}, true}, {{"No:Such", different, "1"}, false},
    };
    for (const auto& [test, holds] : cases) {
        EXPECT_EQ(test.Evaluate(), holds) << engine::ToJson(test);
    }
}

} // namespace

} // namespace trovelle
