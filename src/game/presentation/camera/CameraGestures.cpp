/*
 * Turns drags, the wheel and two-finger pinches into moves and zooms of the camera. A begun drag
 * sets dragging, drag events then place the view at once, and LateUpdate watches the resulting
 * position so that a glide can carry on after release. While isFocusing is set, panning, gliding
 * and zooming all rest.
 */
#include "engine/input/EventSystem.hpp"
#include "engine/input/EventTrigger.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"

namespace trovelle {

using engine::EventSystem;
using engine::Input;
using engine::PointerEvent;

namespace {
constexpr float smallestPinchPixels = 1;
} // namespace

// Can run again without doubling a handler: the surface's trigger is emptied first, and from the
// shared press event only this controller's own handlers are removed.
void CameraController::InitializeEvents() {
    const auto surface = eventsHandlerImage->GetNode().GetOrAddComponent<engine::EventTrigger>();
    surface->Clear();
    surface->seeThrough = true;
    surface->onPointerDown.Add(this, &CameraController::OnPointerDown);
    surface->onPointerUp.Add(this, &CameraController::OnPointerUp);
    surface->onPointerClick.Add(this, &CameraController::OnPointerClick);
    surface->onBeginDrag.Add(this, &CameraController::OnBeginDrag);
    surface->onDrag.Add(this, &CameraController::OnDrag);
    surface->onEndDrag.Add(this, &CameraController::OnEndDrag);
    surface->onWheel.Add(this, &CameraController::OnWheel);
    EventSystem::OnAnyPress().RemoveAll(this);
    EventSystem::OnAnyPress().Add(this, &CameraController::OnAnyPress);
}

void CameraController::OnAnyPress(PointerEvent& event) {
    // What an earlier press met must not block a pan that something in front of the surface forwards.
    taps.Forget();
    glide.Stop();
    // A thing in the world that only takes taps is no obstacle to panning.
    const Ref<Node> hit = event.pressRaycast.node;
    if (hit && !event.pointerDrag && hit->GetComponent<engine::Collider>()) {
        event.pointerDrag = eventsHandlerImage->GetNode();
    }
}

void CameraController::TakeDrag(PointerEvent& event) {
    if (eventsHandlerImage) {
        event.HandDragTo(eventsHandlerImage->GetNode());
        OnBeginDrag(event);
    }
}

// With two fingers down the camera moves under neither of them alone, so the drag only arms the pinch; once a
// finger lifts, the one left never pans.
bool CameraController::TakePinchingDrag(PointerEvent& event) {
    if (Input::TouchCount() < 2) {
        return false;
    }
    TakeDrag(event);
    // OnBeginDrag clears pinchOnly and may refuse the drag, so the flag is set after it and only
    // where a drag is under way.
    pinchOnly = dragging;
    return true;
}

// A press that something behind the surface took keeps its drag from panning.
void CameraController::OnBeginDrag(PointerEvent&) {
    if (taps.HasTarget() || !isInteractable || draggableDirection == DragDirection::None || isFocusing) {
        return;
    }
    PositionBeforeBeginDrag = Position();
    dragging = true;
    playersView = true;
    pinchOnly = false;
    BeingDragged();
}

void CameraController::OnDrag(PointerEvent& event) {
    // Comes before the checks below, so the very event that finds one finger left already moves
    // nothing.
    if (pinchOnly && Input::TouchCount() < 2) {
        dragging = pinchOnly = false;
    }
    if (!CanDrag || !dragging || isFocusing || Input::TouchCount() > 1) {
        return;
    }
    if (const auto pan = PanOf(event.delta, draggableAxis, draggableDirection)) {
        // Subtracted, so that the world follows the finger: at 0.01 units a pixel, 50 pixels to
        // the right take the camera 0.5 units to the left.
        PlaceView(Vec2(Position()) - *pan * camera->UnitsPerPixel());
        BeingDragged();
    }
}

void CameraController::OnEndDrag(PointerEvent&) {
    dragging = pinchOnly = false;
}

void CameraController::OnWheel(PointerEvent& event) {
    if (isPinching && !isFocusing) {
        Zoom(event.wheel * wheelZoom);
        playersView = true;
    }
}

void CameraController::LateUpdate() {
    const float seconds = engine::Time::RealDelta();
    // Glide::Step divides by the seconds, so a frame without any is skipped.
    if (isFocusing || seconds <= 0) {
        return;
    }
    // Called in held frames too, where it returns zero but measures the speed that a release
    // starts from.
    if (const Vec2 move = glide.Step(Position(), dragging, seconds); move != Vec2(0)) {
        PlaceView(Vec2(Position()) + move);
    }
    if (isPinching) {
        CheckPinch();
    }
}

void CameraController::CheckPinch() {
    // Needs a drag that OnBeginDrag let through, and gives way while a decoration or a character
    // is being dragged.
    if (dragging && !PlaceableDecorationItemController::Dragged() &&
        !CharacterDragingController::IsDragging() && std::abs(Input::Pinch()) > smallestPinchPixels) {
        Zoom(Input::Pinch() * zoomAmout);
        playersView = true;
    }
}

} // namespace trovelle
