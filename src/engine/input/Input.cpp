/*
 * Buffers what is fed in and hands it out frame by frame, so that quick input is not lost between
 * two frames. Touch changes queue up in `waiting`, and BeginFrame applies as many as the frame can
 * show; wheel, keys and text gather in `coming`, which then becomes `current`. The queries read
 * the touches, `current` and `heldKeys`, while the Feed functions write mostly to the waiting
 * side. A claimed back key is taken out last, before the frame's queries can see it.
 */
#include "engine/input/Input.hpp"

#include <deque>
#include <optional>
#include <set>

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/input/BackKey.hpp"
#include "engine/scene/Runtime.hpp"

namespace engine {
namespace {

using KeySet = std::set<std::string, std::less<>>;

// One fed change of a touch. A cancel leaves finger and position at their defaults, since it
// concerns every touch.
struct TouchChange {
    TouchPhase phase;
    int finger = 0;
    Vec2 position{0};
};

/// All that is not a finger, gathered over one frame.
struct FrameInput {
    float wheel = 0;
    KeySet pressedKeys;
    KeySet releasedKeys;
    std::vector<Keystroke> keystrokes;
};

struct State {
    std::deque<TouchChange> waiting;
    std::vector<Touch> touches;
    // Empty while no finger is the pointer. It still names a finger in the frame in which that
    // finger lifts.
    std::optional<int> pointerFinger;
    Vec2 pointerPosition{0};
    FrameInput current;
    FrameInput coming;
    KeySet heldKeys;
    // Follows the feeding at once, whereas `heldKeys` is the copy of it that stands for the whole
    // frame.
    KeySet comingHeldKeys;
    std::vector<Callback<>> backKeyClaims;
};

Global<State> state;

// The result points into the vector, so it holds only until a touch is added or erased.
Touch* FindTouch(int finger) {
    const auto found = std::ranges::find(state->touches, finger, &Touch::finger);
    return found == state->touches.end() ? nullptr : &*found;
}

Touch* PointerTouch() {
    return state->pointerFinger ? FindTouch(*state->pointerFinger) : nullptr;
}

// A touch that began or ended in this frame takes no further change until the next, so both phases
// stay visible. If down and up of finger 1 arrive together, the first frame shows Began and the
// second Ended. A cancel changes every touch and so waits for all of them.
bool MustWait(const TouchChange& change) {
    const auto isBusy = [](const Touch& touch) { return touch.phase == TouchPhase::Began || touch.IsOver(); };
    if (change.phase == TouchPhase::Canceled) {
        return std::ranges::any_of(state->touches, isBusy);
    }
    const Touch* touch = FindTouch(change.finger);
    return touch && isBusy(*touch);
}

void Apply(const TouchChange& change) {
    if (change.phase == TouchPhase::Canceled) {
        for (Touch& touch : state->touches) {
            touch.phase = TouchPhase::Canceled;
        }
    } else if (Touch* touch = FindTouch(change.finger)) {
        // Several moves can fall into one frame, so the delta adds up: from x = 0 to 3 and then to
        // 5 gives 3 + 2 = 5. A second Began for a finger already listed also ends up here, as a
        // move.
        touch->delta += change.position - touch->position;
        touch->position = change.position;
        touch->phase = change.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
    } else if (change.phase == TouchPhase::Began) {
        // Once the pointer finger has lifted, the next finger to go down takes over, not one that
        // is already down.
        if (!state->pointerFinger) {
            state->pointerFinger = change.finger;
        }
        state->touches.push_back({.finger = change.finger, .position = change.position});
    } else if (state->touches.empty()) {
        state->pointerPosition = change.position;
    }
}

// The old phases must be cleared before the queue is read, or MustWait would go on holding back
// the changes of a touch that began or ended in the last frame.
void AdvanceTouches() {
    std::erase_if(state->touches, [](const Touch& touch) { return touch.IsOver(); });
    if (!PointerTouch()) {
        state->pointerFinger.reset();
    }
    for (Touch& touch : state->touches) {
        touch.delta = Vec2(0);
        touch.phase = TouchPhase::Stationary;
    }
    // Stops at the first change that has to wait, even if later ones concern other fingers, so
    // that changes apply in the order in which they were fed.
    while (!state->waiting.empty() && !MustWait(state->waiting.front())) {
        Apply(state->waiting.front());
        state->waiting.pop_front();
    }
    if (const Touch* pointer = PointerTouch()) {
        state->pointerPosition = pointer->position;
    }
}

// Only the newest claim is called. Erasing the press hides it from KeyPressed and BackPressed for
// this frame, though its keystroke stays listed.
void ServeBackKeyClaim() {
    std::erase_if(state->backKeyClaims, [](const auto& claim) { return !claim; });
    if (!state->backKeyClaims.empty() && state->current.pressedKeys.erase("Escape") > 0) {
        // A copy, since it may release itself.
        Guarded("The back key", [claim = state->backKeyClaims.back()] { claim(); });
    }
}

void BeginFrame() {
    AdvanceTouches();
    // Has to come before the back key is served, which looks at the new frame's presses. The held
    // keys are copied, not moved, because they last beyond the frame.
    state->current = std::exchange(state->coming, {});
    state->heldKeys = state->comingHeldKeys;
    ServeBackKeyClaim();
}

const FrameHook hook(Phase::Input, BeginFrame, -100);

} // namespace

void BackKey::Claim(Callback<> onPressed) {
    state->backKeyClaims.push_back(std::move(onPressed));
}

void BackKey::Release(const Callback<>& onPressed) {
    std::erase(state->backKeyClaims, onPressed);
}

const std::vector<Touch>& Input::Touches() {
    return state->touches;
}

Vec2 Input::PointerPosition() {
    return state->pointerPosition;
}

bool Input::Pressed() {
    return PointerTouch() && PointerTouch()->phase == TouchPhase::Began;
}

bool Input::Held() {
    return PointerTouch() && !PointerTouch()->IsOver();
}

// True for a canceled touch as well as for a lifted one.
bool Input::Released() {
    return PointerTouch() && PointerTouch()->IsOver();
}

// Compares the present distance with the one before this frame's deltas. Fingers now at x = 0 and
// 10 with deltas -1 and 2 were at 1 and 8, so the result is 10 - 7 = 3; fingers closing in give a
// negative number.
float Input::Pinch() {
    if (TouchCount() != 2) {
        return 0;
    }
    const Touch& first = state->touches[0];
    const Touch& second = state->touches[1];
    return glm::distance(first.position, second.position) -
           glm::distance(first.position - first.delta, second.position - second.delta);
}

float Input::Wheel() {
    return state->current.wheel;
}

bool Input::KeyPressed(std::string_view key) {
    return state->current.pressedKeys.contains(key);
}

bool Input::KeyHeld(std::string_view key) {
    return state->heldKeys.contains(key);
}

bool Input::KeyReleased(std::string_view key) {
    return state->current.releasedKeys.contains(key);
}

const std::vector<Keystroke>& Input::Keystrokes() {
    return state->current.keystrokes;
}

void Input::FeedTouchDown(int finger, Vec2 position) {
    state->waiting.push_back({TouchPhase::Began, finger, position});
}

void Input::FeedTouchMove(int finger, Vec2 position) {
    state->waiting.push_back({TouchPhase::Moved, finger, position});
}

void Input::FeedTouchUp(int finger, Vec2 position) {
    state->waiting.push_back({TouchPhase::Ended, finger, position});
}

// The held keys count as released right away, since their key-ups may never be fed. One that does
// come later finds nothing to erase and reports no second release.
void Input::FeedCancel() {
    state->waiting.push_back({TouchPhase::Canceled});
    state->coming.releasedKeys.merge(std::exchange(state->comingHeldKeys, {}));
}

void Input::FeedWheel(float notches, Vec2 position) {
    state->coming.wheel += notches;
    if (state->touches.empty()) {
        state->pointerPosition = position;
    }
}

void Input::FeedKeyDown(std::string key) {
    // A key that repeats goes on typing, but was pressed only once.
    if (state->comingHeldKeys.insert(key).second) {
        state->coming.pressedKeys.insert(key);
    }
    state->coming.keystrokes.push_back({.text = {}, .key = std::move(key)});
}

// A key that goes down and up between two frames shows as both pressed and released in the next
// one, but not as held.
void Input::FeedKeyUp(std::string key) {
    if (state->comingHeldKeys.erase(key) > 0) {
        state->coming.releasedKeys.insert(std::move(key));
    }
}

void Input::FeedText(std::string text) {
    state->coming.keystrokes.push_back({.text = std::move(text), .key = {}});
}

} // namespace engine
