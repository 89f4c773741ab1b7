/*
 * Checks what the rooms manager writes to its saved text, how it reads that back, and what
 * Initialize does for rooms already opened. The manager sits on a bare node, and each test calls
 * Initialize itself, so it can prepare the save first.
 */
#include "game/house/unlocking/RoomsManager.hpp"

#include "engine/assets/Assets.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

class RoomsManagerTest : public testing::Test {
protected:
    static std::string Saved() { return SaveManager::GetPersistentVariableBase("User:UserRooms")->Value(); }

    Ref<RoomsManager> manager = Node::Create("Rooms")->AddComponent<RoomsManager>();
    Ref<RoomInventoryData> room = engine::Assets::Require<RoomInventoryData>("Items/house/rooms/Room2");
};

TEST_F(RoomsManagerTest, SavesARoomUnderRepairWithItsDates) {
    manager->Initialize();
    EXPECT_EQ(Saved(), R"({"rooms":[]})");

    // This is a copy, so the changes below reach the manager only through SaveRoom.
    auto record = manager->GetRoom(room->ID());
    record.isUnlocked = true;
    const engine::DateTime start(2026, 3, 2, 10);
    // 301 seconds after 10:00:00 is 10:05:01, the dateToUnlock expected below.
    record.SetDateToUnlock(start, start.AddSeconds(301));
    manager->SaveRoom(record);

    EXPECT_EQ(Saved(), R"({"rooms":[{"roomInventoryId":1000002,"isUnlocked":true,"isRepaired":false,)"
                       R"("isCompleted":false,"dateToUnlock":"2026-03-02 10:05:01.0000000",)"
                       R"("startDateUnlock":"2026-03-02 10:00:00.0000000"}]})");
    EXPECT_EQ(manager->GetRoom(room->ID()).DateToUnlock(), start.AddSeconds(301));
    // A room under repair has isUnlocked set in its record, but does not count as unlocked yet.
    EXPECT_FALSE(manager->RoomIsUnlocked(room->ID()));
}

TEST_F(RoomsManagerTest, ACompletedRoomTopsUpItsGiftsAtEachStart) {
    const auto gift = room->UnloackeablesInv().front();
    manager->Initialize();
    EXPECT_EQ(gift->GetAmount(), 0);

    manager->UnlockManualRoom(room);
    EXPECT_TRUE(manager->RoomIsUnlocked(room->ID()));
    gift->SetAmount(gift->TopAmount() - 2);
    // Starting two short of the top, each Initialize adds one gift: one missing, then none, and
    // the third start must not go over the top.
    for (const int missing : {1, 0, 0}) {
        manager->Initialize();
        EXPECT_EQ(gift->GetAmount(), gift->TopAmount() - missing);
    }
}

// A record of a room of no id, as a kept cloud copy may hold, cannot be read; the rooms start as in a save
// without the record, once, rather than be told unreadable at every look.
TEST_F(RoomsManagerTest, RoomsThatCannotBeReadStartAsNoneOpened) {
    SaveManager::GetPersistentVariableBase("User:UserRooms")
        ->SetValueText(R"({"rooms":[{"roomInventoryId":-1,"isCompleted":true}]})");
    manager->Initialize();
    EXPECT_EQ(Saved(), R"({"rooms":[]})");
    EXPECT_EQ(manager->UserRooms().UnlockedRooms(), 0);
}

} // namespace
} // namespace trovelle
