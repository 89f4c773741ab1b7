#include "engine/input/Gesture.hpp"

#include "engine/input/EventSystem.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
namespace {

bool Contains(const std::vector<Ref<Node>>& nodes, Ref<Node> node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

} // namespace

void Gesture::Press(const Touch& touch) {
    running = true;
    event.finger = touch.finger;
    event.position = touch.position;
    event.pressPosition = touch.position;
    event.delta = Vec2(0);
    event.dragging = false;
    event.eligibleForClick = true;
    Aim();

    const Ref<Node> hit = event.currentRaycast.node;
    event.pressRaycast = event.currentRaycast;
    event.pointerClick = EventSystem::FindHandler(hit, PointerMessage::Click);
    event.pointerDrag = EventSystem::FindHandler(hit, PointerMessage::Drag);
    EventSystem::OnAnyPress().Raise(event);
    const Ref<Node> pressed = EventSystem::SendUpwards(hit, PointerMessage::Down, event);
    // Written last: a handler that forwards the press changes these two, yet must get the release itself.
    event.pointerPress = pressed ? pressed : event.pointerClick;
    event.rawPointerPress = hit;
    EventSystem::Send(event.pointerDrag, PointerMessage::PotentialDrag, event);
}

void Gesture::Move(const Touch& touch) {
    event.position = touch.position;
    event.delta = touch.delta;
    if (touch.phase != TouchPhase::Stationary &&
        (touch.phase != TouchPhase::Moved || !event.dragging || pressShowsFinger)) {
        Aim();
    }
    if (touch.delta == Vec2(0) || !event.pointerDrag) {
        return;
    }
    if (!event.dragging &&
        glm::distance(event.position, event.pressPosition) >= EventSystem::DragThreshold()) {
        BeginDrag();
    }
    if (event.dragging) {
        EventSystem::Send(event.pointerDrag, PointerMessage::Drag, event);
    }
}

void Gesture::Release() {
    const Ref<Node> clickable = EventSystem::FindHandler(event.currentRaycast.node, PointerMessage::Click);
    EventSystem::Send(event.pointerPress, PointerMessage::Up, event);
    if (event.eligibleForClick && clickable == event.pointerClick) {
        EventSystem::Send(clickable, PointerMessage::Click, event);
    }
    if (event.dragging) {
        EventSystem::Send(event.pointerDrag, PointerMessage::EndDrag, event);
    }
    Hover(nullptr);
    event.dragging = false;
    event.eligibleForClick = false;
    event.pointerPress = event.rawPointerPress = event.pointerClick = event.pointerDrag = nullptr;
    running = false;
}

void Gesture::Cancel() {
    event.eligibleForClick = false;
    Release();
}

void Gesture::Aim() {
    event.currentRaycast = Raycast(event.position);
    Hover(event.currentRaycast.node);
}

// Looking for what lies under the finger took a third of an update among hundreds of pieces. During a drag
// only a pressed node that shows whether the finger is still over it, such as a button, needs to know, and a
// drag's end looks again before the release is told. A surface that hands on every event, such as the one
// that pans the view, counts only while someone hears the finger come and go.
bool Gesture::ShowsFingerLeaving() const {
    for (Ref<Node> node = event.pointerPress; node; node = node->Parent()) {
        for (const Ref<Component> component : node->GetComponents<Component>()) {
            const auto* handler = dynamic_cast<const IPointerExitHandler*>(component.Get());
            if (handler && component->IsActiveAndEnabled() && handler->HearsFinger()) {
                return true;
            }
        }
    }
    return false;
}

void Gesture::Hover(Ref<Node> node) {
    std::vector<Ref<Node>> chain;
    for (; node; node = node->Parent()) {
        chain.push_back(node);
    }
    const std::vector<Ref<Node>> before = std::exchange(hovered, chain);
    for (const Ref<Node> left : before) {
        if (!Contains(chain, left)) {
            EventSystem::Send(left, PointerMessage::Exit, event);
        }
    }
    for (const Ref<Node> entered : chain) {
        if (!Contains(before, entered)) {
            EventSystem::Send(entered, PointerMessage::Enter, event);
        }
    }
}

void Gesture::BeginDrag() {
    const bool takenFromPress = event.pointerPress != event.pointerDrag;
    event.dragging = true;
    event.eligibleForClick = false;
    EventSystem::Send(event.pointerDrag, PointerMessage::BeginDrag, event);
    if (takenFromPress) {
        EventSystem::Send(std::exchange(event.pointerPress, nullptr), PointerMessage::Up, event);
    }
    pressShowsFinger = ShowsFingerLeaving();
}

} // namespace engine
