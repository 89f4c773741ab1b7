#pragma once

#include "game/Common.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace trovelle {

class EditableRoom;
class SetInventoryData;

/// The rooms among a node's direct children, shown or not.
std::vector<Ref<EditableRoom>> EditableRoomsUnder(const Node& parent);

/// The parent of the versions of a zone's main room. At home there is one for each house set, and it shows
/// the one that the player chose; elsewhere there is a single one.
class PlayerRoomsController : public Component {
public:
    /// The version in use; empty when there are none.
    Ref<EditableRoom> PlayerRoom() const { return playerRoom; }
    const std::vector<Ref<EditableRoom>>& Rooms() const { return rooms; }
    /// The version for a set; may be empty.
    Ref<EditableRoom> RoomOf(Ref<SetInventoryData> set) const;
    /// The set of the version that is shown; may be empty.
    Ref<SetInventoryData> GetActiveRoom() const;
    /// True when that set is the one shown already.
    bool AskIfDifferentRoom(Ref<SetInventoryData> set) const;

    void DeactivateAllRooms();
    /// Shows the set's version and remembers the choice. Empty, and nothing changes, when it has none.
    Ref<EditableRoom> ActivateCurrentRoom(Ref<SetInventoryData> set);

private:
    /// Before the rooms, so that only the chosen version ever wakes.
    int WakeOrder() const override { return -60; }
    void Awake() override;
    Ref<EditableRoom> SavedRoom() const;

    /// Holds the name of the chosen set.
    PersistentVariable<std::string> playerRoomIndexStr{"User:PlayerRoomIndexString"};
    std::vector<Ref<EditableRoom>> rooms;
    Ref<EditableRoom> playerRoom;

    DESCRIBED(PlayerRoomsController);
};

} // namespace trovelle
