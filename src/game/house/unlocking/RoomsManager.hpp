#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

class RoomInventoryData;
class UnlockRoomController;

/// Keeps the stage of each room by which the house grows: locked, bought, repaired, completed.
///
/// Every call reads the save afresh and records are handed out by value, so nobody can edit a stale one.
class RoomsManager : public Component {
public:
    struct RoomData {
        // The minimum date when none was set.
        engine::DateTime DateToUnlock() const;
        engine::DateTime StartDateUnlock() const;
        void SetDateToUnlock(engine::DateTime start, engine::DateTime finish);
        /// A completed room stays completed.
        void ResetData();
        Ref<RoomInventoryData> RoomInventory() const;

        int roomInventoryId = 0;
        /// It was bought.
        bool isUnlocked = false;
        bool isRepaired = false;
        bool isCompleted = false;
        std::string dateToUnlock;
        std::string startDateUnlock;

        DESCRIBED(RoomData);
    };

    struct UserRoomsData {
        int UnlockedRooms() const;

        std::vector<RoomData> rooms;

        DESCRIBED(UserRoomsData);
    };

    /// At start-up and after each zone switch.
    void Initialize();
    bool DataLoaded() const { return dataLoaded; }
    void ResetDataLoaded() { dataLoaded = false; }

    UserRoomsData UserRooms() const;
    /// That of a locked room when there is no record yet.
    RoomData GetRoom(int roomId) const;
    void SaveRoom(const RoomData& record);
    bool RoomIsUnlocked(int roomId) const { return GetRoom(roomId).isCompleted; }
    /// Completes a room at once, without price or repair.
    void UnlockManualRoom(Ref<RoomInventoryData> room);
    /// One more of each item that comes with the room, as far as its top amount allows.
    static void GrantUnlockables(const RoomInventoryData& room);

    /// Registers a marker, and gives its room a record.
    RoomData EnableRoom(Ref<UnlockRoomController> marker, Ref<RoomInventoryData> room);
    void RemoveRoom(Ref<UnlockRoomController> marker);
    void ClearRooms() { roomsControllers.clear(); }
    void CheckFameRequired();
    void UnlockRoom() const { OnRoomUnlock.Raise(); }

    /// The player has confirmed a finished room.
    Event<> OnRoomUnlock;

private:
    std::vector<Ref<UnlockRoomController>> roomsControllers;
    bool dataLoaded = false;

    DESCRIBED(RoomsManager);
};

} // namespace trovelle
