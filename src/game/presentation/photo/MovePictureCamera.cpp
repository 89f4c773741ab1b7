/*
 * Moves and resizes a square frame by drag, pinch, wheel and keys. Each size change goes through
 * Resize, which clamps the side and then has ResetSize clamp the position, and each move ends in
 * MoveTo. Update notes a pinch in wasPinching, which the next one-finger OnDrag reads and clears.
 */
#include "game/presentation/photo/MovePictureCamera.hpp"

#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/Rect.hpp"

namespace trovelle {
namespace {

constexpr float smallestSide = 256;
constexpr float edgeGapPixels = 20;
constexpr float keyStep = 10;

} // namespace

DESCRIBE(MovePictureCamera, Component) {
    type.Field("extraPadding", &MovePictureCamera::extraPadding);
    type.Method("Resize", &MovePictureCamera::Resize);
    type.Method("ResetSize", &MovePictureCamera::ResetSize);
}

void MovePictureCamera::OnEnable() {
    MoveTo(Vec2(engine::Screen::Size()) / 2.0f);
}

void MovePictureCamera::Update() {
    using engine::Input;
    // Holding both keys cancels out.
    if (Input::KeyHeld("W") != Input::KeyHeld("S")) {
        Resize(Input::KeyHeld("W") ? keyStep : -keyStep);
    }
    if (Input::TouchCount() == 2) {
        Resize(Input::Pinch());
        wasPinching = true;
    }
}

void MovePictureCamera::Resize(float change) {
    engine::Rect& frame = engine::Rect::Of(GetNode());
    // The screen height is in pixels, so dividing by the scale gives frame units: 1080 pixels, no
    // extra padding and scale 0.5 give (1080 - 20) / 0.5 = 2120.
    const float limit =
        (engine::Screen::Height() - 2 * extraPadding.x - edgeGapPixels) / GetNode().WorldScale().x;
    const float side = frame.Width() + change;
    frame.SetSize(Vec2(side < smallestSide ? smallestSide : std::min(side, limit)));
    ResetSize();
}

void MovePictureCamera::ResetSize() {
    MoveTo(Center());
}

void MovePictureCamera::OnBeginDrag(engine::PointerEvent& event) {
    offsetPosition = Center() - event.position;
}

void MovePictureCamera::OnDrag(engine::PointerEvent& event) {
    // The finger that is left after a pinch may not be the one that began the drag.
    if (engine::Input::TouchCount() > 1 || std::exchange(wasPinching, false)) {
        offsetPosition = Center() - event.position;
    }
    MoveTo(event.position + offsetPosition);
    // Measured again after clamping, so that when the finger runs past the edge and turns back,
    // the frame follows at once.
    offsetPosition = Center() - event.position;
}

Vec2 MovePictureCamera::Center() const {
    return engine::Rect::Of(GetNode()).ScreenBounds().Center();
}

void MovePictureCamera::MoveTo(Vec2 screenPoint) {
    engine::Rect& frame = engine::Rect::Of(GetNode());
    // Half the frame plus its margin, in pixels: size 400, padding 20 and scale 0.5 keep the
    // centre 110 from each edge.
    const Vec2 padding = (extraPadding + frame.Size() / 2.0f) * Vec2(GetNode().WorldScale());
    frame.SetScreenPosition(glm::max(padding, glm::min(screenPoint, Vec2(engine::Screen::Size()) - padding)));
}

} // namespace trovelle
