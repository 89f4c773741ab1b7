/*
 * Flies a coin along an arc to its landing spot and turns it into one unit of soft currency.
 * JumpToPosition starts the JumpAnimation coroutine, which opens the coin for collection on
 * landing and claims it by itself after timeAutoClaim. Presses polled in Update and clicks lead to
 * the same Collect, where isCollectable lets the first of them pay.
 */
#include "game/pickups/litter/RewardTapable.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr float landedDepth = -20;

} // namespace

DESCRIBE(RewardTapable, Component) {
    type.Field("timeAutoClaim", &RewardTapable::timeAutoClaim);
    type.Field("jumpHeight", &RewardTapable::jumpHeight);
    type.Field("jumpDuration", &RewardTapable::jumpDuration);
    type.Field("particleShineTrail", &RewardTapable::particleShineTrail).Required();
}

// A disabled collider shuts out the presses polled in Update, but the timed claim in JumpAnimation
// does not look at it and still pays.
void RewardTapable::ToggleInteraction(bool flag) {
    GetComponent<engine::Collider>()->SetEnabled(flag);
}

// One press takes all the coins under it, not only the front one.
void RewardTapable::Update() {
    if (!engine::Input::Pressed()) {
        return;
    }
    const auto collider = GetComponent<engine::Collider>();
    const Vec2 point = engine::Camera::Main()->ScreenToWorld(engine::Input::PointerPosition());
    if (collider->Enabled() && collider->OverlapPoint(point)) {
        Collect();
    }
}

void RewardTapable::JumpToPosition(Vec2 target) {
    StartRoutine(JumpAnimation(GetNode().Position(), target));
}

Task<> RewardTapable::JumpAnimation(Vec2 start, Vec2 end) {
    const Ref<Node> node = GetNode();
    engine::Tween::CancelAll(node);
    node->SetLocalScale(Vec3(0));
    particleShineTrail->SetActive(false);
    co_await engine::Seconds(0.1);

    particleShineTrail->SetActive(true);
    // The sine is 0 at both ends and 1 halfway, so a jumpHeight of 0.5 lifts the coin 0.5 above
    // the straight line at share 0.5. The scale ends at 0.8, and the tween after landing brings it
    // to 1.
    co_await engine::Tween::Value(this, 0, 1, jumpDuration, [=, this](float share) {
        const float lift = std::sin(share * std::numbers::pi_v<float>) * jumpHeight;
        node->SetPosition(Vec3(glm::mix(start, end, share) + Vec2(0, lift), 0));
        node->SetLocalScale(Vec3(0.8f * share));
    });
    engine::Tween::Scale(node, Vec3(1), 0.25f).Eased(engine::Ease::OutBack);
    node->SetPosition(Vec3(end, landedDepth));
    isCollectable = true;
    co_await engine::Seconds(timeAutoClaim);
    Collect();
}

void RewardTapable::Collect() {
    // Clearing the flag before paying keeps a tap and the timed claim from both paying for one
    // coin.
    if (!std::exchange(isCollectable, false)) {
        return;
    }
    MirelGameManager::CurrencyController()->AddTo(CurrencyType::SoftCurrency01, 1, GetNode().Position(),
                                                  "WorldUI");
    engine::Tween::CancelAll(GetNode());
    std::exchange(onCollect, nullptr)();
    SetActive(false);
    PlaySound("SFX_Coin_3");
}

} // namespace trovelle
