#pragma once

#include "game/Common.hpp"

namespace engine {
class Rect;
} // namespace engine

namespace trovelle {

/// The tutorial's pointing hand, and the dark background with a hole that follows it.
class HandMaskUI : public Component {
public:
    /// Takes a world position.
    void UpdatePosition(Vec3 position);
    void EnableBackGround(bool flag);
    void SetBackgroundSize(int width, int height);
    /// The lit window around the point, in the canvas's units.
    Vec2 BackgroundSize() const;

    /// The next switch of the backgrounds is the last that touches the full one.
    bool tutorialFinalStep = false;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ToggleBackground(bool flag);

    Ref<engine::Rect> blackBackground;
    /// What it points at; by default its first child.
    Ref<Node> specificRect;
    Ref<Node> fullBackground;

    Vec3 orignalPosition{0};

    DESCRIBED(HandMaskUI);
};

} // namespace trovelle
