#include "apps/driver/Hand.hpp"

#include "apps/driver/Arguments.hpp"
#include "engine/base/Global.hpp"

namespace driver {

using namespace engine;
using Kind = WindowEvent::Kind;

namespace {

constexpr float tapSeconds = 0.05f;
constexpr int strokeFrames = 18;
/// A finger rests before it lifts, so that a drag ends where it was told to and flings nothing.
constexpr float restSeconds = 0.1f;
constexpr float narrowestPinchPixels = 100;

/// Where the finger is, while it is down.
Global<std::optional<Vec2>> finger;

Vec2 FingerPosition() {
    return *finger ? **finger : throw Failure("no finger is down");
}

} // namespace

void Hand::Press(Vec2 point) {
    if (*finger) {
        throw Failure("the finger is down already");
    }
    *finger = point;
    Touch(Kind::TouchDown, 0, point);
    game.Step();
}

void Hand::Move(Vec2 point) {
    const Vec2 from = FingerPosition();
    for (int frame = 1; frame <= strokeFrames && *finger; ++frame) {
        *finger = Lerp(from, point, static_cast<float>(frame) / strokeFrames);
        Touch(Kind::TouchMove, 0, **finger);
        game.Step();
    }
    game.Wait(restSeconds);
}

void Hand::Release() {
    // A game that restarted under the finger has forgotten it.
    if (const std::optional<Vec2> point = std::exchange(*finger, std::nullopt)) {
        Touch(Kind::TouchUp, 0, *point);
    }
    game.Step();
    // Lets what the touch set off begin.
    game.Step();
}

void Hand::Tap(Vec2 point) {
    Press(point);
    game.Wait(tapSeconds);
    Release();
}

void Hand::Drag(Vec2 from, Vec2 to) {
    Press(from);
    Move(to);
    Release();
}

void Hand::Pinch(float pixels) {
    const auto place = [&](Kind kind, float progress) {
        const float apart = narrowestPinchPixels + std::max(-pixels, 0.f) + pixels * progress;
        Touch(kind, 0, game.ScreenSize() / 2.f - Vec2(apart / 2, 0));
        Touch(kind, 1, game.ScreenSize() / 2.f + Vec2(apart / 2, 0));
        game.Step();
    };
    place(Kind::TouchDown, 0);
    for (int frame = 1; frame <= strokeFrames; ++frame) {
        place(Kind::TouchMove, static_cast<float>(frame) / strokeFrames);
    }
    place(Kind::TouchUp, 1);
    game.Step();
}

void Hand::PressKey(const std::string& name) {
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        game.Send({.kind = kind, .text = name});
        game.Step();
    }
}

void Hand::Touch(Kind kind, int finger, Vec2 point) {
    game.Send({kind, finger, point});
}

} // namespace driver
