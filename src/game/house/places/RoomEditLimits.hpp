#pragma once

#include "game/presentation/camera/CameraLimit.hpp"

namespace trovelle {

class EditableRoom;

/// Opens the decorating of the room on its node, and keeps the camera on that room meanwhile.
class RoomEditLimits : public Component {
public:
    Vec3 CenterPosition() const;
    const CameraLimit& Limit() const { return cameraLimit; }

    // These two do nothing while edit mode is on.
    void OpenEditRoom(bool focus, bool cameraLock);
    /// Makes it the current room and holds the camera on it, without opening a screen.
    void FocusEditRoom();
    /// Ends the room's framing by a screen that kept the camera on it: the zone's limits hold the view again,
    /// and it comes to rest with the room's pieces in sight.
    void ReleaseView();

    void ChangeDecoRoom();
    void FocusToRoom();
    void CameraLimitConfinderOn();
    void CameraLimitConfinderOff();

private:
    void Start() override;
    void OnSwitchEditMode(bool editing);
    Ref<EditableRoom> Room() const;
    Task<> SettleView() const;

    CameraLimit cameraLimit;

    DESCRIBED(RoomEditLimits);
};

} // namespace trovelle
