#pragma once

#include "engine/input/Input.hpp"
#include "support/Frames.hpp"

namespace support {

// One finger, in pixels from the lower left. Each of these lets the frames pass that it needs.

inline void Press(engine::Vec2 at) {
    engine::Input::FeedTouchDown(0, at);
    RunFrames();
}

/// In even steps, one a frame.
inline void MoveTo(engine::Vec2 to, int frames = 1) {
    const engine::Vec2 from = engine::Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
        engine::Input::FeedTouchMove(0, engine::Lerp(from, to, static_cast<float>(frame) / frames));
        RunFrames();
    }
}

inline void Release() {
    engine::Input::FeedTouchUp(0, engine::Input::PointerPosition());
    RunFrames();
}

inline void Tap(engine::Vec2 at) {
    Press(at);
    Release();
}

} // namespace support
