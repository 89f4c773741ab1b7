/*
 * Builds the gacha tab and an advert button from scene text and checks what they give out. One
 * test draws from the tab many times and then reads its display; the other taps the button and
 * reads the inventory. Both build first and then run frames, so that the components are set up
 * before use.
 */
#include <map>
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/gacha/GachaStoreItem.hpp"
#include "game/economy/gacha/GachaStoreTab.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

TEST(Gacha, OnePullInTwentyGivesTheSetAndTheRestAreEven) {
    support::Build(R"({ "use": "scenes/game/managers/Economy" })");
    support::Build(R"({ "use": "scenes/game/managers/FurnitureDatabase" })");
    const auto tab = support::Build(R"({ "use": "gacha/Tab" })")->GetComponent<GachaStoreTab>();
    support::RunFrames(2);

    std::map<std::string, int> wins;
    for (int pull = 0; pull < 20000; ++pull) {
        ++wins[tab->ChooseRandomGachaItem()->Name()];
    }
    ASSERT_EQ(wins.size(), 6u);
    for (const auto& [name, count] : wins) {
        // The set takes a twentieth of the 20000 pulls, 1000, and the other five items share
        // 19000, or 3800 apiece; 300 is the room left for chance.
        EXPECT_NEAR(count, name == "GachaStoreItem_9900002" ? 1000 : 3800, 300) << name;
    }

    InventoryDatabase::GetItemByID(9900002)->SetAmount(1);
    tab->UpdateSetDisplay();
    support::RunFrames();
    // The owned set leaves the display, yet six items still stand there.
    EXPECT_EQ(tab->ContentItems()->ChildCount(), 6);
    EXPECT_FALSE(tab->ContentItems()->Find("GachaStoreItem_9900002"));
}

TEST(AdUses, QuickTapsPayNoMoreThanTheLimit) {
    const auto button = support::Build(R"({ "use": "hud/right/FreeCoins", "AdCoinsStore": null,
        "AdInventoryAdUses": { "useAd": false, "maxUses": 2, "inventoryReward": "Items/furniture/tulip_vase",
          "lastTimeVar": "Adverts:FreeCoinsUnlock", "usesVar": "Adverts:FreeCoinsUses", "adButton": "@",
          "countDownButton": "@Resting/Icon", "usesText": "@Ready/Uses", "countDown": "@Countdown" } })")
                            ->GetComponent<engine::Button>();
    support::RunFrames(2);
    // No frame runs between the taps, so a limit that took effect a frame later would pay more
    // than two.
    for (int tap = 0; tap < 5; ++tap) {
        button->onClick.Raise();
    }
    EXPECT_EQ(InventoryDatabase::GetItemByName("tulip_vase")->GetAmount(), 2);
}

} // namespace

} // namespace trovelle
