/*
 * Follows a room's repair from the locked sign through purchase and countdown to its end, by
 * advert, by the device's clock or while the game is closed. Boot builds the managers and then the
 * marker, and Buy starts a repair on it. The tests read the outcome from the marker's sign and its
 * room data.
 */
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/house/unlocking/UnlockRoomController.hpp"
#include "game/marketing/ads/ToolAdsManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

class RoomRepair : public testing::Test {
protected:
    void SetUp() override { Boot(); }

    // Serves as a restart too: after a shutdown it builds everything again and replaces the
    // references held by the fixture. The rooms manager is initialized before the marker is built,
    // so saved rooms are loaded by the time the marker needs them.
    void Boot() {
        const auto economy = support::Build(R"({ "use": "scenes/game/managers/Economy" })");
        currencies = economy->GetComponent<CurrencyController>();
        support::Build(R"({ "use": "scenes/game/managers/Decoration" })");
        support::Build(R"({ "use": "scenes/game/managers/Ads" })")->GetComponent<ToolAdsManager>()->Init();
        support::Build(R"({ "use": "scenes/game/managers/RoomsManager" })")
            ->GetComponent<RoomsManager>()
            ->Initialize();
        marker = support::Build(R"({ "use": "house/RoomMarker",
            "UnlockRoomController": { "room": "Items/house/rooms/Room2", "roomIdReference": 10012 } })")
                     ->GetComponent<UnlockRoomController>();
        support::RunFrames();
    }

    /// Buys the room, and lets a second of its repair go by.
    void Buy() {
        // Level 3 is where the sign starts to offer the repair; the currency is there to cover its
        // price.
        currencies->SetLevel(3);
        currencies->AddTo(CurrencyType::SoftCurrency01, 1000);
        marker->Purchase();
        support::RunSeconds(1);
    }

    Ref<Node> Done() const { return marker->GetNode().Find("Sign/Done"); }
    std::string Shown() const {
        return marker->GetNode().Find("Sign/Timer/Meter/Label")->GetComponent<engine::Text>()->GetText();
    }
    float Filled() const {
        return marker->GetNode().Find("Sign/Timer/Meter/Fill")->GetComponent<engine::Image>()->FillAmount();
    }

    Ref<CurrencyController> currencies;
    Ref<UnlockRoomController> marker;
};

TEST_F(RoomRepair, TheOfferAppearsWithTheLevel) {
    const auto sign = marker->GetNode().Find("Sign");
    EXPECT_TRUE(sign->Find("Locked")->ActiveSelf());
    EXPECT_EQ(sign->Find("Locked/Level/Label")->GetComponent<engine::Text>()->GetText(), "3");
    currencies->SetLevel(3);
    EXPECT_FALSE(sign->Find("Locked")->ActiveSelf());
    EXPECT_TRUE(sign->Find("Repair")->ActiveSelf());
    EXPECT_TRUE(sign->Find("Repair/Alert")->ActiveSelf());
}

// The room just bought counts among those owned.
TEST_F(RoomRepair, EachRoomOwnedMakesTheNextRepairLonger) {
    // Each text is the full time less the second that Buy lets pass: 5 minutes for the first room,
    // 30 with one more owned, 2 hours with two more.
    for (const auto& [alsoOwned, shown] : {std::pair<std::vector<int>, std::string>({}, "04:59"),
                                           {{1000003}, "29:59"},
                                           {{1000003, 1000004}, "01:59:59"}}) {
        // A new install each time.
        engine::Runtime::Shutdown();
        engine::Device::Reset();
        Boot();
        for (const int room : alsoOwned) {
            InventoryDatabase::GetItemByID(room)->SetAmount(1);
        }
        Buy();
        EXPECT_EQ(Shown(), shown);
    }
}

TEST_F(RoomRepair, AnAdvertEndsTheRepairWithoutATimeBelowZero) {
    Buy();
    marker->OnClickWatchAd();
    // The sign is checked on every frame of the way down, not just at the end. The limit makes a
    // repair that never ends fail and not hang.
    for (int frame = 0; frame < 1000 && !Done()->ActiveSelf(); ++frame) {
        support::RunFrames();
        EXPECT_THAT(Shown(), testing::Not(testing::StartsWith("-")));
        EXPECT_GE(Filled(), 0);
        EXPECT_LE(Filled(), 1);
    }
    EXPECT_TRUE(Done()->ActiveSelf());
    EXPECT_TRUE(marker->RoomData().isRepaired);
}

TEST_F(RoomRepair, ARepairThatEndedWhileTheGameWasClosedIsDoneAtOnce) {
    Buy();
    // The repair must be written out before the shutdown, or the next Boot would find no room
    // under repair.
    SaveManager::Serialize();
    engine::Runtime::Shutdown();
    // Ten minutes outlast the five of a first repair, so it ended while nothing was running.
    engine::Clock::Advance(engine::TimeSpan::FromMinutes(10));
    Boot();
    EXPECT_TRUE(Done()->ActiveSelf());
    EXPECT_FALSE(marker->GetNode().Find("Sign/Timer")->ActiveSelf());
}

TEST_F(RoomRepair, TheDevicesClockEndsARepair) {
    Buy();
    // The clock jumps the whole five minutes while only half a second of frames runs, so the end
    // must come from the clock and not from adding up frame times.
    engine::Clock::Advance(engine::TimeSpan::FromSeconds(300));
    support::RunSeconds(0.5);
    EXPECT_TRUE(Done()->ActiveSelf());
}

} // namespace
} // namespace trovelle
