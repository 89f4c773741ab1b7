/*
 * Stores the rooms' progress as one saved value, so a change loads the whole list, edits a copy
 * and saves it all again. GetRoom and SaveRoom are the two halves of that cycle, and
 * UnlockManualRoom and EnableRoom are built on them. Apart from the save, the class keeps a list
 * of live markers, which CheckFameRequired asks to look at their rooms again. Initialize comes
 * first, since it replaces a save that cannot be read.
 */
#include "game/house/unlocking/RoomsManager.hpp"

#include <limits>

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/house/unlocking/UnlockRoomController.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {

namespace {

using engine::DateTime;

const SavedRecord<RoomsManager::UserRoomsData> userRoomsVar("User:UserRooms");

// Gives null when the room has no record. The pointer leads into data, so it holds only while data
// lives and its list does not grow.
RoomsManager::RoomData* Find(RoomsManager::UserRoomsData& data, int roomId) {
    return engine::FirstOrNull(data.rooms, [=](const auto& each) { return each.roomInventoryId == roomId; });
}

} // namespace

DESCRIBE(RoomsManager, Component) {}

DESCRIBE(RoomsManager::RoomData) {
    // A record of no room would still count among the rooms done.
    type.Field("roomInventoryId", &RoomData::roomInventoryId).Within(0, std::numeric_limits<int>::max());
    type.Field("isUnlocked", &RoomData::isUnlocked);
    type.Field("isRepaired", &RoomData::isRepaired);
    type.Field("isCompleted", &RoomData::isCompleted);
    type.Field("dateToUnlock", &RoomData::dateToUnlock);
    type.Field("startDateUnlock", &RoomData::startDateUnlock);
}

DESCRIBE(RoomsManager::UserRoomsData) {
    type.Field("rooms", &UserRoomsData::rooms);
}

Ref<RoomsManager> MirelGameManager::RoomsManager() {
    return OneInScene<trovelle::RoomsManager>();
}

DateTime RoomsManager::RoomData::DateToUnlock() const {
    return DateTime::Parse(dateToUnlock).value_or(DateTime::MinValue());
}

DateTime RoomsManager::RoomData::StartDateUnlock() const {
    return DateTime::Parse(startDateUnlock).value_or(DateTime::MinValue());
}

void RoomsManager::RoomData::SetDateToUnlock(DateTime start, DateTime finish) {
    startDateUnlock = start.ToString();
    dateToUnlock = finish.ToString();
}

void RoomsManager::RoomData::ResetData() {
    isUnlocked = false;
    isRepaired = false;
    // Empty strings do not parse, so both getters then give the minimum date.
    dateToUnlock.clear();
    startDateUnlock.clear();
}

Ref<RoomInventoryData> RoomsManager::RoomData::RoomInventory() const {
    return InventoryDatabase::GetItemByID(roomInventoryId).As<RoomInventoryData>();
}

int RoomsManager::UserRoomsData::UnlockedRooms() const {
    // Only completed rooms count. Of three records, one merely bought and two completed, the
    // answer is 2.
    return static_cast<int>(std::ranges::count_if(rooms, &RoomData::isCompleted));
}

// Rooms whose record cannot be read, as a stranger's kept copy may hold, start as none had been opened, as in
// a save without the record, rather than be told unreadable at every look.
void RoomsManager::Initialize() {
    if (!userRoomsVar.TryLoad()) {
        userRoomsVar.Save({});
    }
    for (const RoomData& record : UserRooms().rooms) {
        const auto room = record.RoomInventory();
        // All three flags are needed. ResetData leaves isCompleted set but clears the others, so a
        // room that was reset is passed over here although RoomIsUnlocked still answers true for
        // it. A record whose id leads to no room is passed over too.
        if (room && record.isUnlocked && record.isRepaired && record.isCompleted) {
            GrantUnlockables(*room);
        }
    }
    // Set last, so DataLoaded turns true only once the save can be read and the items are granted.
    dataLoaded = true;
}

void RoomsManager::GrantUnlockables(const RoomInventoryData& room) {
    for (const auto& item : room.UnloackeablesInv()) {
        // The top amount bounds repeated calls, which do happen, as Initialize grants again for
        // finished rooms on every run. With a top of 1, an amount of 0 becomes 1 and stays there.
        if (item->GetAmount() < item->TopAmount()) {
            item->AddAmount(1);
        }
    }
}

RoomsManager::UserRoomsData RoomsManager::UserRooms() const {
    return userRoomsVar.Load();
}

RoomsManager::RoomData RoomsManager::GetRoom(int roomId) const {
    UserRoomsData data = UserRooms();
    if (const RoomData* saved = Find(data, roomId)) {
        return *saved;
    }
    // This record exists only in the answer. Nothing is saved until a caller passes it to
    // SaveRoom.
    RoomData locked;
    locked.roomInventoryId = roomId;
    return locked;
}

void RoomsManager::SaveRoom(const RoomData& record) {
    UserRoomsData data = UserRooms();
    // Matching by room id keeps one record for each room: a known room's record is overwritten
    // whole, and a new one is appended. Because nothing is merged, callers start from GetRoom and
    // change what they need.
    if (RoomData* saved = Find(data, record.roomInventoryId)) {
        *saved = record;
    } else {
        data.rooms.push_back(record);
    }
    userRoomsVar.Save(data);
}

void RoomsManager::UnlockManualRoom(Ref<RoomInventoryData> room) {
    room->SetAmount(1);
    RoomData record = GetRoom(room->ID());
    record.isUnlocked = true;
    record.isRepaired = true;
    record.isCompleted = true;
    // Start and finish are both the current time, so the record carries no wait.
    record.SetDateToUnlock(NTimeManager::CurrentTime(), NTimeManager::CurrentTime());
    SaveRoom(record);
}

RoomsManager::RoomData RoomsManager::EnableRoom(Ref<UnlockRoomController> marker,
                                                Ref<RoomInventoryData> room) {
    // References that have become empty are swept out before the list grows. A marker registered
    // twice is listed twice, and RemoveRoom takes out all its entries.
    std::erase(roomsControllers, nullptr);
    roomsControllers.push_back(marker);
    const RoomData record = GetRoom(room->ID());
    // Saves only when the room has no record, so registering a marker never alters progress
    // already made.
    if (UserRoomsData data = UserRooms(); !Find(data, room->ID())) {
        SaveRoom(record);
    }
    return record;
}

void RoomsManager::RemoveRoom(Ref<UnlockRoomController> marker) {
    std::erase(roomsControllers, marker);
}

void RoomsManager::CheckFameRequired() {
    // The loop runs over a copy, so a marker that registers or leaves during its own check cannot
    // invalidate the iteration. The null test covers references that emptied since the last sweep.
    for (const auto& marker : std::vector(roomsControllers)) {
        if (marker) {
            marker->CheckStatusOfRoom();
        }
    }
}

} // namespace trovelle
