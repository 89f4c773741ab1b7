#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, in pixels from the lower left. A held mouse button is one too.
struct Touch {
    int finger = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    TouchPhase phase = TouchPhase::Began;

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Either typed text or a key that went down (or repeated), named as in Input::KeyPressed.
struct Keystroke {
    std::string text;
    std::string key;
};

/// What the player's fingers and keys do in this frame. It stands still within a frame.
class Input {
public:
    /// Oldest first. A finger is still listed in the frame in which it lifts.
    static const std::vector<Touch>& Touches();
    static int TouchCount() { return static_cast<int>(Touches().size()); }
    static Touch GetTouch(int index) { return Touches().at(index); }

    // The pointer is the first finger down. Its position stays when it lifts.
    static Vec2 PointerPosition();
    static bool Pressed();
    static bool Held();
    static bool Released();

    /// By how many pixels exactly two fingers moved apart in this frame.
    static float Pinch();
    /// Notches, positive away from the player. An IWheelHandler gets them only when nothing covers it.
    static float Wheel();

    // Keys go by name: "Escape", "Backspace", "Return", "Left", "A".
    static bool KeyPressed(std::string_view key);
    static bool KeyHeld(std::string_view key);
    static bool KeyReleased(std::string_view key);
    static bool BackPressed() { return KeyPressed("Escape"); }
    /// In the order of typing.
    static const std::vector<Keystroke>& Keystrokes();

    // For the window and the driver. What they feed shows in the next frame, and a finger
    // goes down or up at most once a frame, so that the quickest tap is still seen.
    static void FeedTouchDown(int finger, Vec2 position);
    /// Moving a finger that is not down only moves the pointer.
    static void FeedTouchMove(int finger, Vec2 position);
    static void FeedTouchUp(int finger, Vec2 position);
    /// Lifts every finger without a click, as when the window loses the focus.
    static void FeedCancel();
    static void FeedWheel(float notches, Vec2 position);
    static void FeedKeyDown(std::string key);
    static void FeedKeyUp(std::string key);
    static void FeedText(std::string text);
};

} // namespace engine
