#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// Keeps a bar of buttons that floats over something in the world, such as a selected piece's controls, where
/// the player can reach it: out from under the HUD and the decoration panel, and within the screen. It starts
/// from where it is authored each frame and moves the shortest way out.
class StaysInView : public Component {
public:
    /// The smallest move, in pixels, that takes the box out of every area and keeps it on the screen.
    static Vec2 WayOut(engine::Bounds box, const std::vector<engine::Bounds>& areas, engine::Bounds screen);

private:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::vector<engine::Bounds> InterfaceAreas() const;

    Vec2 home{0};

    DESCRIBED(StaysInView);
};

} // namespace trovelle
