#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The photo mode's square frame: dragged with one finger, resized with two, and always wholly on the screen.
class MovePictureCamera : public Component, public engine::IDragHandler, public engine::IWheelHandler {
public:
    void Resize(float change);
    /// Brings the frame back onto the screen after its size has changed.
    void ResetSize();

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnWheel(engine::PointerEvent& event) override { Resize(event.WheelPinch()); }

private:
    void OnEnable() override;
    void Update() override;
    Vec2 Center() const;
    void MoveTo(Vec2 screenPoint);

    /// Kept free at the screen's edges, in canvas units.
    Vec2 extraPadding{0};
    /// From the finger to the frame's centre.
    Vec2 offsetPosition{0};
    bool wasPinching = false;

    DESCRIBED(MovePictureCamera);
};

} // namespace trovelle
