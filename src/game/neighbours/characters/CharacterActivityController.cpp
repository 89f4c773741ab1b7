/*
 * Drives one character body: its animation, facing, look, locked tint and jumps. Init comes first,
 * since it finds the dress and records the owner that other methods use. SetAnimation remembers
 * its state in currentAnimation, which OnEnable replays and a jump returns to, whereas triggers
 * and the jump's own clips leave it alone. A jump runs as a routine over several frames, and a new
 * one stops the one before.
 */
#include "game/neighbours/characters/CharacterActivityController.hpp"

#include <numbers>

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "game/dressing/data/DressVisualData.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/rooms/DecorationManager.hpp"

namespace trovelle {
namespace {

using enum CharacterOrientation;

constexpr CharacterOrientation turningCycle[] = {FrontRight, FrontLeft, BackLeft, BackRight};
constexpr double anticipationSeconds = 0.42;
constexpr double landingSeconds = 0.5;
constexpr float lockedAlpha = 0.75f;

} // namespace

DESCRIBE(CharacterActivityController, NActivityController) {
    type.Field("anim", &CharacterActivityController::anim).Required();
    type.Field("SFX_Jump", &CharacterActivityController::SFX_Jump).Names(engine::AssetKind::Sound);
    type.Field("SFX_Place", &CharacterActivityController::SFX_Place).Names(engine::AssetKind::Sound);
    type.Method("SetAnimation", &CharacterActivityController::SetAnimation);
    type.Method("SetOrientation", &CharacterActivityController::SetOrientation);
}

void CharacterActivityController::Init(Ref<BaseCharacterInteraction> owner) {
    characterDress = GetComponentInChildren<DressCharacter>(engine::Inactive::Include);
    characterInteraction = owner;
    currentScale = GetNode().LocalScale();
    // Or everyone who appeared together would blink together.
    if (anim->HasState("Blink")) {
        anim->PlayFrom("Blink", engine::Random::Value());
    }
}

void CharacterActivityController::OnEnable() {
    anim->SetKeepStateWhenInactive(true);
    if (!currentAnimation.empty()) {
        anim->Play(currentAnimation);
    }
}

void CharacterActivityController::SetAnimation(const std::string& state) {
    currentAnimation = state;
    anim->Play(state);
}

void CharacterActivityController::SetTriggerAnimation(const std::string& trigger) {
    anim->SetTrigger(trigger);
}

void CharacterActivityController::SetOrientation(CharacterOrientation orientation) {
    // The cast carries the bare number across, so both enums must give each facing the same value.
    characterDress->SetOrientation(static_cast<DressCharacter::Orientation>(orientation));
    currentOrientation = orientation;
}

void CharacterActivityController::CycleCharacterOrientation() {
    // The index wraps from 3 back to 0; as it starts at 0, the first call turns to FrontLeft.
    indexOrientation = (indexOrientation + 1) % std::size(turningCycle);
    PlaySound("sfx_furniture_placing");
    SetOrientation(turningCycle[indexOrientation]);
}

// Walks down the enum's numbers, with FrontRight as the end that goes round to BackLeft. From
// BackRight, 2 steps give FrontRight and then BackLeft. With steps of 0 or less, the start itself
// is set.
void CharacterActivityController::CycleCharacterOrientationNum(CharacterOrientation start, int steps) {
    constexpr int step = static_cast<int>(BackRight) - static_cast<int>(FrontRight);
    for (; steps > 0; --steps) {
        start = start == FrontRight ? BackLeft
                                    : static_cast<CharacterOrientation>(static_cast<int>(start) - step);
    }
    SetOrientation(start);
}

void CharacterActivityController::LoadVisualConfiguration(Ref<DressVisualData> look) {
    characterDress->LoadVisualData(look);
}

// An earlier tint is undone before a new one is applied. Without that, a second call with true
// would record the greyed colours as the originals.
void CharacterActivityController::SetLockedFeedback(bool locked) {
    if (!characterDress) {
        return;
    }
    // A dress may have tinted any part, so each part gets back the very colour it had.
    for (const auto& [sprite, color] : std::exchange(colorsBeforeLock, {})) {
        if (sprite) {
            sprite->SetColor(color);
        }
    }
    if (!locked) {
        return;
    }
    const auto decorations = DecorationManager::Instance();
    const Color blocked = decorations ? decorations->BlockColor() : Color::White().WithAlpha(lockedAlpha);
    for (const DressZoneTarget& zone : characterDress->DressZoneTargets()) {
        for (const auto& sprite : zone.SpritesRenderer()) {
            // Zones may share a renderer, and it must be tinted once.
            if (std::ranges::count(colorsBeforeLock, sprite, &ColorBeforeLock::first) > 0) {
                continue;
            }
            const Color color = sprite->GetColor();
            colorsBeforeLock.emplace_back(sprite, color);
            // Alpha is left out of the test, so a half-transparent white part counts as untinted
            // and takes the blocked colour whole. A red part keeps its red and gets an alpha of
            // 0.75.
            const bool isUntinted = color.WithAlpha(1) == Color::White();
            sprite->SetColor(isUntinted ? blocked : color.WithAlpha(lockedAlpha));
        }
    }
}

engine::Routine CharacterActivityController::SetAnimationJump(Vec3 end, float height, float duration,
                                                              Callback<> onFinish, bool useLocal) {
    jump.Stop();
    jump = StartRoutine(Jumping(end, height, duration, std::move(onFinish), useLocal));
    return jump;
}

Task<> CharacterActivityController::Jumping(Vec3 end, float height, float duration, Callback<> onFinish,
                                            bool useLocal) {
    // Taken at the start, so a SetAnimation made during the jump is replaced by this state at the
    // end.
    const std::string before = currentAnimation.empty() ? "Idle-neutral" : currentAnimation;
    const Vec3 start = characterInteraction->GetNode().Position();
    const Ref<Node> moved = useLocal ? GetNode() : characterInteraction->GetNode();
    anim->PlayFrom("jump-anticipation", 0);
    co_await engine::Seconds(anticipationSeconds);

    PlaySound(SFX_Jump);
    // A duration of 0 skips the loop, and with it the division, and goes straight to the end
    // point.
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
        // Halfway, share is 0.5 and the sine is 1, so a height of 2 lifts the body 2 above the
        // straight line.
        const float share = elapsed / duration;
        moved->SetPosition(glm::mix(start, end, share) +
                           Vec3(0, height * std::sin(std::numbers::pi_v<float> * share), 0));
        co_await engine::NextFrame();
    }
    // The loop stops before share is 1, so the exact end is set here.
    moved->SetPosition(end);
    anim->Play("jump-land");
    PlaySound(SFX_Place);
    co_await engine::Seconds(landingSeconds);

    SetAnimation(before);
    // Called last, so an animation that the callback sets is not overwritten by the restored one.
    onFinish();
}

} // namespace trovelle
