#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Stands for the activities of its zone: they hide and show with its node. It also lists the places among
/// them, and glides the camera to one.
class ActivitiesManager : public Component {
public:
    /// The loaded zone's, even while it is hidden.
    static Ref<ActivitiesManager> Instance();

    void FindSnapToRooms();
    /// Where the places are, as FindSnapToRooms last found them.
    const std::vector<Vec3>& RoomsAddresses() const { return roomsAddresses; }
    void SnapCameraToRoom(int roomIndex);

private:
    void Start() override;
    void OnEnable() override { ShowActivities(true); }
    void OnDisable() override { ShowActivities(false); }
    void ShowActivities(bool shown);

    /// Glides a second.
    float snapToRoomSpeed = 5;
    Ref<Node> activitiesParent;
    std::vector<Vec3> roomsAddresses;

    DESCRIBED(ActivitiesManager);
};

} // namespace trovelle
