#pragma once

#include "engine/input/PointerEvent.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// A coin that jumps out of cleaned litter. It pays when it is touched, or by itself after a while.
class RewardTapable : public Component, public engine::IPointerClickHandler {
public:
    void JumpToPosition(Vec2 target);
    /// Does nothing until it has landed.
    void Collect();
    void ToggleInteraction(bool flag);

    void OnPointerClick(engine::PointerEvent& /*event*/) override { Collect(); }

    /// Called once.
    Callback<> onCollect;

private:
    void Update() override;
    Task<> JumpAnimation(Vec2 start, Vec2 end);

    float timeAutoClaim = 4;
    float jumpHeight = 0.5f;
    float jumpDuration = 0.3f;
    Ref<Node> particleShineTrail;
    bool isCollectable = false;

    DESCRIBED(RewardTapable);
};

} // namespace trovelle
