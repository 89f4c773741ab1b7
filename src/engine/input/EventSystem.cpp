/*
 * Turns the touches and the wheel of each frame into messages to components. DispatchFrame runs in
 * the input phase, hands each touch to a Gesture and sends wheel turns itself. A message is
 * offered to the active components of one node, or goes up to the nearest ancestor that handles
 * it. The same offer without an event calls nothing and only asks who would handle a message; the
 * lookups for touch handlers rest on that. The enabled flag and the gestures are shared state,
 * which handlers may change while a frame is being dispatched.
 */
#include "engine/input/EventSystem.hpp"

#include <deque>

#include "engine/base/Global.hpp"
#include "engine/input/EventTrigger.hpp"
#include "engine/input/Gesture.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"

namespace engine {
namespace {

// A share of the height, so the distance feels alike on all screens: 10 at a height of 720, 20 at
// 1440.
constexpr float dragThresholdInScreenHeights = 10.0f / 720;

struct State {
    bool enabled = true;
    // A deque, because events must stay where they are.
    std::deque<Gesture> gestures;
    PointerEvent wheelEvent;
    Event<PointerEvent&> onAnyPress;
};

Global<State> state;

/// Whether the component handles the message; given an event, it is also called.
template <class Handler>
bool Offer(Component& component, void (Handler::*method)(PointerEvent&), PointerEvent* event) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && event) {
        // An exception from a handler stops here, so the other components still get the message;
        // this one counts as having handled it.
        Guarded("A touch handler", [&] { (handler->*method)(*event); });
    }
    return handler != nullptr;
}

bool Offer(Component& component, PointerMessage message, PointerEvent* event) {
    switch (message) {
        case PointerMessage::Down:
            return Offer(component, &IPointerDownHandler::OnPointerDown, event);
        case PointerMessage::Up:
            return Offer(component, &IPointerUpHandler::OnPointerUp, event);
        case PointerMessage::Click:
            return Offer(component, &IPointerClickHandler::OnPointerClick, event);
        case PointerMessage::Enter:
            return Offer(component, &IPointerEnterHandler::OnPointerEnter, event);
        case PointerMessage::Exit:
            return Offer(component, &IPointerExitHandler::OnPointerExit, event);
        case PointerMessage::PotentialDrag:
            return Offer(component, &IDragHandler::OnPotentialDrag, event);
        case PointerMessage::BeginDrag:
            return Offer(component, &IDragHandler::OnBeginDrag, event);
        case PointerMessage::Drag:
            return Offer(component, &IDragHandler::OnDrag, event);
        case PointerMessage::EndDrag:
            return Offer(component, &IDragHandler::OnEndDrag, event);
        case PointerMessage::Wheel:
            return Offer(component, &IWheelHandler::OnWheel, event);
    }
    return false;
}

bool Offer(const Node& node, PointerMessage message, PointerEvent* event) {
    bool handled = false;
    for (const Ref<Component> component : node.GetComponents<Component>()) {
        // Checked just before its turn, since a handler earlier in the loop may have removed or
        // disabled this component.
        if (component && component->IsActiveAndEnabled()) {
            // Adds up the results without stopping at the first, so that all handlers on the node
            // are called.
            handled |= Offer(*component, message, event);
        }
    }
    return handled;
}

constexpr PointerMessage touchMessages[] = {PointerMessage::Click, PointerMessage::Down,
                                            PointerMessage::Drag};

bool IsSeeThrough(Ref<Node> node) {
    const auto trigger = node->GetComponent<EventTrigger>();
    return trigger && trigger->IsActiveAndEnabled() && trigger->seeThrough;
}

/// The front hit, preceded by the one to which it passes taps on.
std::vector<Ref<Node>> ReachedNodes(Vec2 screenPoint) {
    const std::vector<RaycastHit> hits = state->enabled ? RaycastAll(screenPoint) : std::vector<RaycastHit>();
    if (hits.empty()) {
        return {};
    }
    // Passing on goes one step only: if the second hit is see-through as well, the third is still
    // not reached. The front node stays in the list for when the one behind has no handler.
    if (hits.size() > 1 && IsSeeThrough(hits[0].node)) {
        return {hits[1].node, hits[0].node};
    }
    return {hits[0].node};
}

Gesture& FreeGesture() {
    // A finished gesture is used again, so the deque grows only while all of them are running.
    const auto free = std::ranges::find(state->gestures, false, &Gesture::IsRunning);
    return free == state->gestures.end() ? state->gestures.emplace_back() : *free;
}

void Dispatch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        FreeGesture().Press(touch);
        return;
    }
    const auto gesture = std::ranges::find_if(
        state->gestures, [&](const Gesture& each) { return each.Follows(touch.finger); });
    // Nothing follows a finger that went down while the system was disabled, so the rest of its
    // touch is dropped.
    if (gesture == state->gestures.end()) {
        return;
    }
    // The last touch is passed on too, so the gesture has its final position before it is released
    // or canceled.
    gesture->Move(touch);
    if (touch.phase == TouchPhase::Ended) {
        gesture->Release();
    } else if (touch.phase == TouchPhase::Canceled) {
        gesture->Cancel();
    }
}

void DispatchWheel() {
    PointerEvent& event = state->wheelEvent;
    event.wheel = Input::Wheel();
    event.position = Input::PointerPosition();
    // The event keeps the front hit, even if a node behind it ends up handling the wheel.
    event.currentRaycast = Raycast(event.position);
    // What a collider leaves unused goes on to whatever lies behind it, such as the camera's surface.
    for (const RaycastHit& hit : RaycastAll(event.position)) {
        // A hit without a collider ends the search even when nothing handled the wheel, so a plain
        // panel shields what lies behind it.
        if (EventSystem::SendUpwards(hit.node, PointerMessage::Wheel, event) ||
            !hit.node->GetComponent<Collider>()) {
            return;
        }
    }
}

void DispatchFrame() {
    for (const Touch& touch : Input::Touches()) {
        // Asked again for each touch, because a handler called for the one before may have
        // disabled the system.
        if (state->enabled) {
            Dispatch(touch);
        }
    }
    if (state->enabled && Input::Wheel() != 0) {
        DispatchWheel();
    }
    // Here and not in SetEnabled, which a handler may call in the middle of its own gesture.
    for (Gesture& gesture : state->gestures) {
        if (!state->enabled && gesture.IsRunning()) {
            gesture.Cancel();
        }
    }
}

const FrameHook hook(Phase::Input, DispatchFrame, -50);

} // namespace

void EventSystem::SetEnabled(bool enabled) {
    // New touches are ignored from now on, while gestures that are running end in the last loop of
    // DispatchFrame.
    state->enabled = enabled;
}

bool EventSystem::Enabled() {
    return state->enabled;
}

bool EventSystem::Send(Ref<Node> node, PointerMessage message, PointerEvent& event) {
    return node && Offer(*node, message, &event);
}

Ref<Node> EventSystem::SendUpwards(Ref<Node> node, PointerMessage message, PointerEvent& event) {
    // Without a handler this is null; Send then does nothing, and the caller sees from the null
    // that the message went unused.
    const Ref<Node> handler = FindHandler(node, message);
    Send(handler, message, event);
    return handler;
}

Ref<Node> EventSystem::FindHandler(Ref<Node> node, PointerMessage message) {
    // The search begins with the node itself and gives null when it runs out of parents.
    while (node && !Offer(*node, message, nullptr)) {
        node = node->Parent();
    }
    return node;
}

Ref<Node> EventSystem::FindTouchHandler(Ref<Node> node) {
    // The kind of message counts before the distance: a parent that takes clicks is chosen over a
    // child that only takes drags.
    for (const PointerMessage message : touchMessages) {
        if (const Ref<Node> handler = FindHandler(node, message)) {
            return handler;
        }
    }
    return nullptr;
}

Ref<Node> EventSystem::NodeAt(Vec2 screenPoint) {
    // Gives the front hit itself, even a see-through one, whereas HandlerAt asks the node behind
    // that one first.
    return state->enabled ? Raycast(screenPoint).node : nullptr;
}

Ref<Node> EventSystem::HandlerAt(Vec2 screenPoint) {
    for (const Ref<Node> node : ReachedNodes(screenPoint)) {
        if (const Ref<Node> handler = FindTouchHandler(node)) {
            return handler;
        }
    }
    return nullptr;
}

bool EventSystem::Reaches(Vec2 screenPoint, Ref<Node> target) {
    const Ref<Node> control = FindTouchHandler(target);
    return std::ranges::any_of(ReachedNodes(screenPoint), [&](Ref<Node> node) {
        // A hit outside the target still counts if both lead to the same handler, such as a label
        // and the picture beside it on one button. Without the test of control, two nodes that
        // have no handler would match as null and null.
        return node->IsWithin(*target) || (control && FindTouchHandler(node) == control);
    });
}

std::vector<Ref<Node>> EventSystem::AllHandlers() {
    std::vector<Ref<Node>> nodes;
    for (const Ref<Component> component : FindAllInScene<Component>()) {
        const bool handles = component->IsActiveAndEnabled() &&
                             std::ranges::any_of(touchMessages, [&](PointerMessage message) {
                                 return Offer(*component, message, nullptr);
                             });
        // Comparing with the last entry drops repeats when the components of a node come one after
        // another.
        if (handles && (nodes.empty() || nodes.back() != &component->GetNode())) {
            nodes.emplace_back(component->GetNode());
        }
    }
    return nodes;
}

Event<PointerEvent&>& EventSystem::OnAnyPress() {
    return state->onAnyPress;
}

float EventSystem::DragThreshold() {
    return dragThresholdInScreenHeights * Screen::Height();
}

} // namespace engine
