/*
 * Walks a body in straight lines over a time worked out from its speed, and keeps its animator in
 * step with its state. MoveTo, MoveToPath and MoveExit each hand a coroutine to Begin, which stops
 * the running one first, so one handle stands for the current move. All three end up in Walking,
 * which sets the position frame by frame. Bodies that are switched on share the list allOn.
 */
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Time.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/data/DressVisualData.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/presentation/sprites/AutoSortingGrid.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr std::string_view happyTriggers[] = {"Fan_Vibing", "Fan_Exited", "Fan_Cheering"};

} // namespace

DESCRIBE(BaseMovableCharacter, Component) {
    type.Field("Speed", &BaseMovableCharacter::Speed);
    type.Field("dressCharacter", &BaseMovableCharacter::dressCharacter).Required();
    type.Field("curveMovement", &BaseMovableCharacter::curveMovement);
    type.Field("overrideWalkAnim", &BaseMovableCharacter::overrideWalkAnim);
    type.Field("anim", &BaseMovableCharacter::anim);
}

DESCRIBE(PathsMovableCharacter::Point) {
    type.Field("position", &Point::position);
}

DESCRIBE(PathsMovableCharacter::PathPoints) {
    type.Field("Name", &PathPoints::Name);
    type.Field("Color", &PathPoints::Color);
    type.Field("points", &PathPoints::points);
}

DESCRIBE(PathsMovableCharacter, BaseMovableCharacter) {
    type.Field("paths", &PathsMovableCharacter::paths);
}

void BaseMovableCharacter::OnEnable() {
    allOn->push_back(Ref<BaseMovableCharacter>(this));
}

void BaseMovableCharacter::OnDisable() {
    // Empty references are swept out along with this one.
    std::erase_if(*allOn,
                  [this](const Ref<BaseMovableCharacter>& walker) { return !walker || walker == this; });
}

void BaseMovableCharacter::Awake() {
    if (!anim) {
        anim = dressCharacter->GetComponent<engine::Animator>();
    }
    anim->SetKeepStateWhenInactive(true);
    // Taken before any walk, because Walking mirrors the scale to turn the body and needs the
    // unmirrored one to turn it back.
    defaultScale = dressCharacter->GetNode().LocalScale();
}

void BaseMovableCharacter::SetVisualData(Ref<DressVisualData> look) {
    dressCharacter->SetActive(bool(look));
    if (look) {
        // Or it would keep the last visitor's hat.
        MirelGameManager::DressingDatabaseManager()->Undress(*dressCharacter);
        dressCharacter->LoadVisualData(look);
    }
}

void BaseMovableCharacter::StandAt(Vec3 position) {
    GetNode().SetPosition(position);
    if (const auto sorting = GetComponent<AutoSortingGrid>()) {
        sorting->UpdateSorting();
    }
}

void BaseMovableCharacter::MoveTo(Vec3 target, Callback<> onArrival, bool useAnim) {
    Begin(Moving(target, std::move(onArrival), useAnim));
}

void BaseMovableCharacter::MoveToPath(std::vector<Vec2> points, Callback<> onArrival, bool useAnim) {
    Begin(FollowingPath(std::move(points), std::move(onArrival), useAnim));
}

void BaseMovableCharacter::MoveExit(Vec3 target, Callback<> onArrival) {
    Begin(Exiting(target, std::move(onArrival)));
}

void BaseMovableCharacter::Begin(Task<> movement) {
    StopMove();
    move = StartRoutine(std::move(movement));
}

Task<> BaseMovableCharacter::Moving(Vec3 target, Callback<> onArrival, bool useAnim) {
    co_await Walking(target, useAnim);
    // The handle is cleared before the callback, which therefore finds IsMoving false and may
    // start the next move; clearing it afterwards would lose that new move's handle.
    move = {};
    onArrival();
}

Task<> BaseMovableCharacter::FollowingPath(std::vector<Vec2> points, Callback<> onArrival, bool useAnim) {
    for (const Vec2 point : points) {
        // The legs run without animation, or the body would drop to idle at every point; useAnim
        // only decides whether it does so at the end. An empty path goes straight to the callback.
        co_await Walking(Vec3(point, 0), false);
    }
    move = {};
    if (useAnim) {
        ChangeState(CharacterState::Normal);
    }
    onArrival();
}

Task<> BaseMovableCharacter::Exiting(Vec3 target, Callback<> onArrival) {
    co_await Moving(target, std::move(onArrival), true);
    SetActive(false);
}

Task<> BaseMovableCharacter::Walking(Vec3 target, bool useAnim) {
    // Set directly, so no trigger is fired for the walk, yet the change to Normal at the end still
    // counts as one and fires its own.
    myState = CharacterState::Walk;
    if (useAnim) {
        ResetPose();
        anim->Play(FanAnimations::Walk);
    }
    const Vec3 start = GetNode().Position();
    // A target to the left mirrors the body; one straight above or below leaves it unmirrored.
    dressCharacter->GetNode().SetLocalScale(start.x > target.x ? Vec3(-defaultScale.x, defaultScale.y, 1)
                                                               : defaultScale);
    const float speed = Speed + extraSpeed;
    Log::Info("FAN SPEED IS {}", speed);
    // Only the flat distance counts: 2 units at a Speed of 0.5 take 4 seconds, or 2 seconds with
    // an extraSpeed of 0.5. A total of zero or less gives no duration, and the body is put on the
    // target at once.
    const float duration = speed > 0 ? glm::distance(Vec2(start), Vec2(target)) / speed : 0;
    float elapsed = 0;
    for (; elapsed <= duration; elapsed += engine::Time::Delta()) {
        // After 1 of 4 seconds the curve is asked for 0.25, and its answer is the share of the way
        // covered. The clamp below keeps a curve that overshoots from carrying the body past
        // either end.
        const float progress = duration > 0 ? curveMovement.Evaluate(elapsed / duration) : 1;
        StandAt(glm::mix(start, target, std::clamp(progress, 0.0f, 1.0f)));
        co_await engine::NextFrame();
    }
    // The last frame seldom falls exactly on the duration, and the curve need not end at 1, so the
    // arrival is set outright.
    StandAt(target);
    Log::Info("DURATION TO TARGET IS {}", elapsed);
    if (useAnim) {
        ChangeState(CharacterState::Normal);
    }
}

void BaseMovableCharacter::ChangeState(CharacterState state) {
    // Asking for the state it is already in fires nothing, so callers may repeat themselves
    // without restarting the animation.
    if (std::exchange(myState, state) != state) {
        anim->SetTrigger(TriggerOf(state));
    }
}

std::string_view BaseMovableCharacter::TriggerOf(CharacterState state) const {
    switch (state) {
        case CharacterState::Exited:
            return FanAnimations::Exited;
        case CharacterState::Happy:
            return engine::Random::Pick(happyTriggers);
        case CharacterState::Angry:
            return FanAnimations::Angry;
        case CharacterState::Taired:
            return FanAnimations::Taired;
        case CharacterState::Walk:
            // The override applies to the trigger only; Walking plays the standard walk state by
            // name.
            return overrideWalkAnim.empty() ? FanAnimations::Walk : overrideWalkAnim;
        case CharacterState::Normal:
            break;
    }
    return FanAnimations::Idle;
}

void BaseMovableCharacter::ResetPose() {
    // A trigger left over from its last arrival would end the next walk at once.
    anim->ResetTrigger(FanAnimations::Idle);
    anim->Play("CharacterDefaultPos");
    // Advancing by no time applies the default pose now; otherwise the walk that Walking plays
    // next would replace it before it took effect.
    anim->Advance(0);
}

} // namespace trovelle
