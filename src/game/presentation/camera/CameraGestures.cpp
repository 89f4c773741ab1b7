#include "engine/input/EventSystem.hpp"
#include "engine/input/EventTrigger.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"

namespace trovelle {

using engine::EventSystem;
using engine::Input;
using engine::PointerEvent;
using engine::PointerMessage;

namespace {
constexpr float slowestGlideUnitsPerSecond = 1;
constexpr float velocityCatchUpPerSecond = 10;
constexpr float smallestPinchPixels = 1;
} // namespace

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
    gameObjectBehindDuringDown = nullptr;
    velocity = Vec2(0);
    // A thing in the world that only takes taps is no obstacle to panning.
    const Ref<Node> hit = event.pressRaycast.node;
    if (hit && !event.pointerDrag && hit->GetComponent<engine::Collider>()) {
        event.pointerDrag = eventsHandlerImage->GetNode();
    }
}

void CameraController::OnPointerDown(PointerEvent& event) {
    const engine::RaycastHit hit = engine::Raycast(event.position, 1);
    raycastResultOfGameObjectBehindDuringDown = event.currentRaycast = event.pressRaycast = hit;
    const Ref<Node> pressed = EventSystem::SendUpwards(hit.node, PointerMessage::Down, event);
    gameObjectBehindDuringDown =
        pressed ? pressed : EventSystem::FindHandler(hit.node, PointerMessage::Click);
}

void CameraController::OnPointerUp(PointerEvent& event) {
    if (gameObjectBehindDuringDown) {
        event.currentRaycast = raycastResultOfGameObjectBehindDuringDown;
        EventSystem::Send(gameObjectBehindDuringDown, PointerMessage::Up, event);
    }
}

void CameraController::OnPointerClick(PointerEvent& event) {
    if (gameObjectBehindDuringDown) {
        event.currentRaycast = event.pressRaycast = raycastResultOfGameObjectBehindDuringDown;
        event.pointerPress = gameObjectBehindDuringDown;
        EventSystem::Send(gameObjectBehindDuringDown, PointerMessage::Click, event);
    }
}

void CameraController::TakeDrag(PointerEvent& event) {
    if (eventsHandlerImage) {
        event.HandDragTo(eventsHandlerImage->GetNode());
        OnBeginDrag(event);
    }
}

void CameraController::OnBeginDrag(PointerEvent&) {
    if (gameObjectBehindDuringDown || !isInteractable || draggableDirection == DragDirection::None ||
        isFocusing) {
        return;
    }
    PositionBeforeBeginDrag = Position();
    dragging = true;
    BeingDragged();
}

bool CameraController::AcceptsDirection(Vec2 delta) const {
    switch (draggableDirection) {
        case DragDirection::Left:
            return delta.x >= 0;
        case DragDirection::Right:
            return delta.x <= 0;
        case DragDirection::Up:
            return delta.y >= 0;
        case DragDirection::Down:
            return delta.y <= 0;
        default:
            return draggableDirection == DragDirection::All;
    }
}

void CameraController::OnDrag(PointerEvent& event) {
    if (!CanDrag || !dragging || isFocusing || Input::TouchCount() > 1) {
        return;
    }
    const Vec2 delta(draggableAxis == DragAxis::Vertical ? 0 : event.delta.x,
                     draggableAxis == DragAxis::Horizontal ? 0 : event.delta.y);
    if (AcceptsDirection(delta)) {
        SetPosition(Vec2(Position()) - delta * camera->UnitsPerPixel());
        BeingDragged();
    }
}

void CameraController::OnEndDrag(PointerEvent&) {
    dragging = false;
}

void CameraController::OnWheel(PointerEvent& event) {
    if (isPinching && !isFocusing) {
        SmoothZoom(event.WheelPinch() * zoomAmout);
    }
}

void CameraController::LateUpdate() {
    const float seconds = engine::Time::RealDelta();
    if (isFocusing || seconds <= 0) {
        return;
    }
    if (!dragging) {
        Glide(seconds);
    } else if (inertia) {
        const Vec2 measured = (Vec2(Position()) - previousPosition) / seconds;
        velocity = engine::Lerp(velocity, measured, seconds * velocityCatchUpPerSecond);
    }
    previousPosition = Position();
    if (isPinching) {
        CheckPinch();
    }
}

void CameraController::Glide(float seconds) {
    velocity *= std::pow(decelerationRate / 10, seconds);
    for (const int axis : {0, 1}) {
        if (std::abs(velocity[axis]) < slowestGlideUnitsPerSecond) {
            velocity[axis] = 0;
        }
    }
    if (velocity != Vec2(0)) {
        SetPosition(Vec2(Position()) + velocity * seconds);
    }
}

void CameraController::CheckPinch() {
    // TODO(CharacterDragingController): nothing while isDragging.
    if (dragging && !PlaceableDecorationItemController::Dragged() &&
        std::abs(Input::Pinch()) > smallestPinchPixels) {
        Zoom(Input::Pinch() * zoomAmout);
    }
}

} // namespace trovelle
