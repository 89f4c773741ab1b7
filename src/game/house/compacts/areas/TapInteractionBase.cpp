/*
 * Tells taps from pans with one flag: a press clears it, the start of a drag sets it and hands the
 * gesture to the camera, and the release reads it before OnDoInteraction may run.
 */
#include "game/house/compacts/areas/TapInteractionBase.hpp"

#include "engine/Describe.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(TapInteractionBase, Component) {}

void TapInteractionBase::OnBeginDrag(engine::PointerEvent& event) {
    isDraging = true;
    MirelGameManager::CameraController()->OnBeginDrag(event);
}

void TapInteractionBase::OnDrag(engine::PointerEvent& event) {
    MirelGameManager::CameraController()->OnDrag(event);
}

void TapInteractionBase::OnEndDrag(engine::PointerEvent& event) {
    MirelGameManager::CameraController()->OnEndDrag(event);
}

// A press that the camera passed on is released here too, even after a pan.
void TapInteractionBase::OnPointerUp(engine::PointerEvent& event) {
    // The exchange stands first so that a release clears the flag even when a later condition
    // rejects the tap.
    if (!std::exchange(isDraging, false) && !event.dragging &&
        !DecorationManager::Instance()->IsEditingModeOn()) {
        OnDoInteraction();
    }
}

} // namespace trovelle
