#include "game/neighbours/visitors/Base_AdCharacter.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"
#include "engine/flowchart/dialog/SayDialog.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/neighbours/visitors/CharacterAdBaseData.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

using CharacterState = BaseMovableCharacter::CharacterState;

/// In world units.
constexpr float arrivedWithin = 0.25f;
constexpr double secondsAfterVanishing = 1;

/// A neighbour's conversation lasts until its last line is read; any other lasts while its window is up.
bool ConversationRuns() {
    const auto say = engine::SayDialog::ActiveSayDialog();
    return *NeighborInteractionController::isInteraction || (say && say->GetNode().ActiveInHierarchy());
}

} // namespace

DESCRIBE(Base_AdCharacter, NActivityController) {
    type.Field("adCharacterDatas", &Base_AdCharacter::adCharacterDatas);
    type.Field("movePoints", &Base_AdCharacter::movePoints);
    type.Field("EntrancePosition", &Base_AdCharacter::EntrancePosition).Required();
    type.Field("ExitPosition", &Base_AdCharacter::ExitPosition).Required();
    type.Field("DoMoveCycle", &Base_AdCharacter::DoMoveCycle);
    type.Field("ExploteOnTouch", &Base_AdCharacter::ExploteOnTouch);
    type.Field("OnlyAppear", &Base_AdCharacter::OnlyAppear);
    type.Field("timeWait", &Base_AdCharacter::timeWait);
    type.Field("character", &Base_AdCharacter::character).Required();
    type.Field("requestIcon", &Base_AdCharacter::requestIcon).Required();
    type.Field("text", &Base_AdCharacter::text).Required();
    type.Field("requestAnim", &Base_AdCharacter::requestAnim).Required();
    type.Field("particleApper", &Base_AdCharacter::particleApper);
    type.Field("particleTouch", &Base_AdCharacter::particleTouch);
    type.Field("sfx_Apper", &Base_AdCharacter::sfx_Apper).Names(engine::AssetKind::Sound);
    type.Field("sfx_Touch", &Base_AdCharacter::sfx_Touch).Names(engine::AssetKind::Sound);
    type.Method("OpenAd", &Base_AdCharacter::OpenAd);
}

void Base_AdCharacter::Validate(engine::Problems& problems) const {
    if (movePoints.empty() && !OnlyAppear) {
        problems.Add("A visitor who walks in needs a point to walk to");
    }
}

void Base_AdCharacter::Awake() {
    NActivityController::Awake();
    character->SetActive(false);
    engine::Random::Shuffle(adCharacterDatas);
}

void Base_AdCharacter::Start() {
    DecorationManager::Instance()->SwitchEditMode.Add(this, &Base_AdCharacter::switchEditMode);
}

// Being switched off ends its routines, so the visit starts over when it is back.
void Base_AdCharacter::OnDisable() {
    stage = Stage::Waiting;
    if (character) {
        character->SetActive(false);
    }
}

void Base_AdCharacter::switchEditMode(bool /*editing*/) {
    if (stage == Stage::Visiting) {
        ShowBubble(BubbleWanted());
    }
}

bool Base_AdCharacter::BubbleWanted() const {
    return !DecorationManager::Instance()->IsEditingModeOn() && !ConversationRuns();
}

void Base_AdCharacter::ShowBubble(bool show) {
    if (std::exchange(bubbleShown, show) != show) {
        requestAnim->Play(show ? Animations::OPEN : Animations::CLOSE);
    }
}

void Base_AdCharacter::Update() {
    if (stage == Stage::Visiting) {
        ShowBubble(BubbleWanted());
    }
    if (stage != Stage::Waiting) {
        return;
    }
    currentAdData = engine::FirstOrEmpty(adCharacterDatas, [](auto visit) { return visit->IsAvailable(); });
    if (currentAdData && MirelTutorialController::AllBlocksFinished()) {
        CallVisitor();
    }
}

void Base_AdCharacter::CallVisitor() {
    stage = Stage::Arriving;
    currentPoint = 0;
    character->StandAt(EntrancePosition->Position());
    character->SetActive(true);
    character->SetVisualData(currentAdData->GetRandomVisualData());
    if (OnlyAppear) {
        MirelGameManager::ParticlesManager()->PlayParticleInPos(particleApper, EntrancePosition->Position());
        StartVisit();
    } else {
        character->MoveTo(PointAt(0), {this, &Base_AdCharacter::StartVisit}, true);
    }
}

void Base_AdCharacter::StartVisit() {
    stage = Stage::Visiting;
    text->SetText(currentAdData->GetText());
    text->SetMaterial(currentAdData->TextMat());
    requestIcon->SetPicture(currentAdData->Icon());
    // The animator may have been reset while the spot was away.
    bubbleShown = false;
    ShowBubble(BubbleWanted());
    character->ChangeState(CharacterState::Exited);
    routine = StartRoutine(MovingCycle());
}

Task<> Base_AdCharacter::MovingCycle() {
    co_await engine::Seconds(timeWait);
    const int lastPoint = DoMoveCycle ? static_cast<int>(movePoints.size()) - 1 : 0;
    do {
        for (int index = 1; index <= lastPoint; ++index) {
            co_await PauseAtPoint(index);
        }
        for (int index = lastPoint - 1; index >= 0; --index) {
            co_await PauseAtPoint(index);
        }
        co_await engine::NextFrame();
    } while (currentAdData->IsAvailable());
    co_await LeavingUnrewarded();
}

Task<> Base_AdCharacter::PauseAtPoint(int index) {
    co_await WalkToPoint(index);
    character->ChangeState(CharacterState::Exited);
    co_await engine::Seconds(timeWait);
}

Task<> Base_AdCharacter::WalkToPoint(int index) {
    currentPoint = index;
    const Vec3 point = PointAt(index);
    character->ChangeState(CharacterState::Walk);
    character->MoveTo(point, {}, false);
    while (glm::distance(Vec2(character->GetNode().Position()), Vec2(point)) > arrivedWithin) {
        co_await engine::NextFrame();
    }
}

Vec3 Base_AdCharacter::PointAt(int index) const {
    return {Vec2(GetNode().Position()) + movePoints.at(index), 0};
}

void Base_AdCharacter::OpenAd() {
    if (stage == Stage::Visiting) {
        currentAdData->WatchAdReward({this, &Base_AdCharacter::OnAdFinished});
    }
}

void Base_AdCharacter::OnAdFinished(bool watched) {
    // The visit may have ended while the advert ran.
    if (watched && stage == Stage::Visiting && !currentAdData->IsAvailable()) {
        routine.Stop();
        routine = StartRoutine(LeavingRewarded());
    }
}

void Base_AdCharacter::BeginLeaving() {
    stage = Stage::Leaving;
    character->StopMove();
    ShowBubble(false);
}

Task<> Base_AdCharacter::LeavingUnrewarded() {
    BeginLeaving();
    if (!OnlyAppear) {
        WalkOut();
        co_return;
    }
    PlayEffect(particleApper, sfx_Apper);
    character->SetActive(false);
    co_await engine::Seconds(secondsAfterVanishing);
    stage = Stage::Waiting;
}

Task<> Base_AdCharacter::LeavingRewarded() {
    BeginLeaving();
    PlayEffect(particleTouch, sfx_Touch);
    if (OnlyAppear) {
        PlayEffect(particleApper, sfx_Apper);
    }
    if (ExploteOnTouch) {
        character->SetActive(false);
        stage = Stage::Waiting;
        co_return;
    }
    while (currentPoint > 0) {
        co_await WalkToPoint(currentPoint - 1);
    }
    co_await engine::NextFrame();
    WalkOut();
}

void Base_AdCharacter::WalkOut() {
    character->ChangeState(CharacterState::Walk);
    character->MoveExit(ExitPosition->Position(), {this, [this] { stage = Stage::Waiting; }});
}

void Base_AdCharacter::PlayEffect(const std::string& tag, const std::string& sound) const {
    MirelGameManager::ParticlesManager()->PlayParticleInPos(tag, character->GetNode().Position());
    PlaySound(sound);
}

} // namespace trovelle
