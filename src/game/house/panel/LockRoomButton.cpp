/*
 * Keeps a lock flag and the button's picture in step, and calls ChangePinchable at each change.
 * That call is given no state, so disabling a locked button repeats the click to undo it.
 */
#include "game/house/panel/LockRoomButton.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(LockRoomButton, Component) {
    type.Field("targetImage", &LockRoomButton::targetImage).Required();
    type.Field("lockImage", &LockRoomButton::lockImage).Required();
    type.Field("unlockedImage", &LockRoomButton::unlockedImage).Required();
    type.Method("OnButtonClick", &LockRoomButton::OnButtonClick);
}

void LockRoomButton::OnButtonClick() {
    isLocked = !isLocked;
    targetImage->SetPicture(isLocked ? lockImage : unlockedImage);
    MirelGameManager::Instance()->ChangePinchable();
}

void LockRoomButton::OnDisable() {
    // The undo is skipped when the manager or its camera controller is absent.
    if (isLocked && MirelGameManager::Instance() && MirelGameManager::CameraController()) {
        OnButtonClick();
    }
}

} // namespace trovelle
