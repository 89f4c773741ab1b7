#pragma once

#include "game/Common.hpp"

namespace trovelle {

class EditableRoom;

/// Of the rooms that are its children, shows the one whose index is saved. Unlike a PlayerRoomsController, it
/// knows nothing of house sets.
class PlayerRoomFinderController : public Component {
public:
    std::vector<Ref<EditableRoom>> GetRooms() const;
    void DeactivateAllRooms();
    /// Does nothing for an index outside the list.
    void ActivateCurrentRoom(int index);

private:
    /// Before the rooms, so that only the chosen one ever wakes.
    int WakeOrder() const override { return -60; }
    void Awake() override;

    DESCRIBED(PlayerRoomFinderController);
};

} // namespace trovelle
