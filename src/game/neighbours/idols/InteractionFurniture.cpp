/*
 * Runs a furniture station from an idol's arrival to its leaving. GenerateActivity spawns a pose
 * and hands it the idol's record; InitStation lists the pose, gives it a spot and either lets the
 * stay go on or finishes it at once. The list of poses is the shared state: busy checks, rewards,
 * finishing and turning all go through it, and the station's effect is stopped when it empties.
 * The node also needs a PlaceableDecorationItemController with at least one spot, as both are used
 * without a test.
 */
#include "game/neighbours/idols/InteractionFurniture.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/idols/IdolFurnitureActivityController.hpp"
#include "game/neighbours/idols/IdolInteractionController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

using Orientation = PlaceableDecorationItemController::Orientation;

constexpr float searchRadius = 0.15f;
constexpr Vec2 effectOffset{0, 1};
constexpr float bounceSeconds = 0.2f;

std::vector<ActivityTag> TagsOf(const ActivityItemPivot& spot) {
    // A spot without data counts as having no tags, so Offers passes over it.
    return spot.pivotData ? spot.pivotData->SpawnableTags() : std::vector<ActivityTag>();
}

CharacterOrientation Mirrored(CharacterOrientation orientation) {
    using enum CharacterOrientation;
    // Swaps left and right and keeps front and back. The default case is BackLeft.
    switch (orientation) {
        case FrontRight:
            return FrontLeft;
        case FrontLeft:
            return FrontRight;
        case BackRight:
            return BackLeft;
        default:
            return BackRight;
    }
}

} // namespace

DESCRIBE(InteractionFurniture, Component) {
    type.Field("type", &InteractionFurniture::stationType);
    type.Method("ChangeType", &InteractionFurniture::ChangeType);
    type.Method("InteractWithIdol", &InteractionFurniture::InteractWithIdol);
    type.Method("FinishInteraction", &InteractionFurniture::FinishInteraction);
    type.Method("FinishInteractionNoneType", &InteractionFurniture::FinishInteractionNoneType);
    type.Method("UpdateBussyTime", &InteractionFurniture::UpdateBussyTime);
    type.Method("InitFurniture", &InteractionFurniture::InitFurniture);
    type.Method("SetCharacterOrientation", &InteractionFurniture::SetCharacterOrientation);
}

Ref<InteractionFurniture> InteractionFurniture::At(Vec2 point) {
    for (const auto& collider : engine::Physics::OverlapCircleAll(point, searchRadius, {"Furniture"})) {
        // Furniture without a station may overlap the point too, so the search goes on past it.
        if (const auto station = collider->GetComponent<InteractionFurniture>()) {
            return station;
        }
    }
    return nullptr;
}

void InteractionFurniture::Awake() {
    PlaceableDeco()->onDrag.Add(this, &InteractionFurniture::DragingFurniture);
    PlaceableDeco()->onRotate.Add(this, &InteractionFurniture::RotatingFurniture);
    // The bounce is measured from this scale and returns to it, so it has to be taken while the
    // furniture is at rest.
    restScale = GetNode().LocalScale();
}

Ref<PlaceableDecorationItemController> InteractionFurniture::PlaceableDeco() const {
    return GetComponent<PlaceableDecorationItemController>();
}

Ref<EditableRoom> InteractionFurniture::CurrentRoom() const {
    return PlaceableDeco()->CurrentRoom();
}

bool InteractionFurniture::IsBussy() const {
    // A pose may be listed without being at work, so a filled list alone does not make the
    // furniture busy.
    return std::ranges::any_of(currentIdolsActivities,
                               [](auto pose) { return pose->IdolData().isAtStation; });
}

bool InteractionFurniture::IsAvailable() const {
    // Only whether a spot is free matters here, so the furniture's own node serves as the place to
    // measure from.
    return !takingPlace && PlaceableDeco()->Placed() && GetFreePivot(GetNode());
}

bool InteractionFurniture::IsFront() const {
    // Furniture with a front view only counts as front, whichever container is active.
    return PlaceableDeco()->OnlyFront() || PlaceableDeco()->FrontContainer()->ActiveSelf();
}

Ref<Node> InteractionFurniture::PlacePosition() const {
    // With no spots, at(0) throws instead of giving an empty result.
    return PlaceableDeco()->Pivots().at(0)->Pivot();
}

std::vector<ActivityTag> InteractionFurniture::ActivityTags() const {
    return TagsOf(*PlaceableDeco()->Pivots().at(0));
}

bool InteractionFurniture::Offers(ActivityTag tag) const {
    return std::ranges::any_of(PlaceableDeco()->Pivots(),
                               [tag](auto spot) { return std::ranges::count(TagsOf(*spot), tag) > 0; });
}

Ref<ActivityItemPivot> InteractionFurniture::GetFreePivot(const Node& idol) const {
    // A copy, so that dropping the used spots leaves the furniture's own list whole.
    auto spots = PlaceableDeco()->Pivots();
    std::erase_if(spots, [](auto spot) { return spot->IsUsed(); });
    const auto distance = [&](auto spot) {
        // Measured in the plane, without depth. With free spots 1 and 2 away the first is taken;
        // once that is used, the other.
        return glm::distance(Vec2(idol.Position()), Vec2(spot->Pivot()->Position()));
    };
    // The empty case has to be caught first, as std::ranges::min must not be given an empty range.
    return spots.empty() ? nullptr : std::ranges::min(spots, {}, distance);
}

Ref<Node> InteractionFurniture::GenerateActivity(std::shared_ptr<IdolData> idol, bool fromRequest,
                                                 bool isTutorial, int tutorialDuration) {
    durationInTutorial = tutorialDuration;
    // The claim made by TakePlace ends here, even if no pose can be made; otherwise the furniture
    // would stay unavailable.
    takingPlace = false;
    // The first spot's tags choose the pose, although the pose may then settle on another spot.
    const auto spawned = UserCharactersManager::ChangeActivity(ActivityTags());
    const auto pose = spawned.As<Pose>();
    if (!pose) {
        Log::Error("{} has no pose for an idol", Name());
        // Something other than an idol's pose may have been spawned; it is removed so that it does
        // not stay behind in the scene.
        if (spawned) {
            spawned->GetNode().Destroy();
        }
        return nullptr;
    }
    // The spot is chosen by how near it is to the idol.
    pose->GetNode().SetPosition(idol->position);
    pose->IdolController()->SetIsOnFurniture(true);
    // The record is moved away here, so its position has to be read before this call.
    pose->Init(std::move(idol), pose->Data()->DataName(), this, isTutorial, fromRequest);
    return pose->GetNode();
}

void InteractionFurniture::InitStation(bool initial, Ref<Pose> pose, bool isTutorial, bool isRequest) {
    Log::Info("INITIAL STATION");
    // Ends a bounce first, so that the furniture is back at its rest scale when the pose takes its
    // spot.
    StopInteractionAnim();
    isOnTutorial = isTutorial;
    // A pose that starts anew is listed already, and a second entry would have it finished twice.
    if (std::ranges::count(currentIdolsActivities, pose) == 0) {
        currentIdolsActivities.push_back(pose);
    }
    // One that starts anew keeps the spot that it has.
    if (!pose->CurrentPivot()) {
        pose->SetCurrentPivot(GetFreePivot(pose->GetNode()));
    }
    InitFurniture(pose->CharacterDress());

    const bool hasWork = stationType != StationType::None && pose->IdolData().isAtStation;
    // A request lets a pose stay even without work. Otherwise a station of type None, or an idol
    // who is not marked as at the station, is finished at once.
    if (!hasWork && !isRequest) {
        Log::Info("Non station {}", isRequest);
        pose->FinishStation(false);
        return;
    }
    PlayStationEffect();
    // If this is not the start of a stay, the dates and place in the record are kept, so the stay
    // goes on from where it was.
    if (initial) {
        BeginStay(pose->IdolData());
    }
}

void InteractionFurniture::BeginStay(IdolData& idol) const {
    Log::Info("Furniture enter on initial");
    const Vec3 place = PlacePosition()->Position();
    MirelGameManager::ParticlesManager()->PlayParticleInPos("VFX_Land", place);
    // The record gets the first spot's place, whichever spot the pose has taken.
    idol.SetPosition(place);
    idol.MoveAtStation(true);
    idol.SetLastDateStation(NTimeManager::CurrentTime());
    idol.ResetStation();
}

void InteractionFurniture::ExitFurniture(Ref<Pose> pose) {
    std::erase(currentIdolsActivities, pose);
    // The effect belongs to the whole station, so it plays on until the last idol has left.
    if (currentIdolsActivities.empty()) {
        StopStationEffect();
    }
}

void InteractionFurniture::FinishInteraction() {
    Log::Info("FINISH INTERACTION");
    onFinishFurniture.Raise();
    MirelGameManager::MainHud()->DisableInteraction();
    // The reward dates are renewed before the poses are finished.
    UpdateRewards();
    LeaveEditState();
    for (const auto& pose : currentIdolsActivities) {
        pose->FinishStation(true);
    }
    StopStationEffect();
    PlaySound("SFX_HeartParticle2");
}

void InteractionFurniture::FinishInteractionNoneType() {
    Log::Info("FINISH INTERACTION");
    // The listeners are taken out before they are called, so each hears of one finish only, and
    // one that is added during the call waits for the next.
    std::exchange(onFinishFurniture, {}).Raise();
    LeaveEditState();
    // A listener may take an idol off the furniture.
    for (const auto& pose : std::vector(currentIdolsActivities)) {
        // The first pose uses up the listeners and later ones find none, unless a listener was
        // added meanwhile. With no idol here the event is not raised and keeps its listeners.
        std::exchange(OnFinishCare, {}).Raise(pose->IdolController());
        pose->FinishStation(true);
    }
    StopStationEffect();
}

void InteractionFurniture::UpdateRewards() const {
    for (const auto& pose : currentIdolsActivities) {
        IdolData& idol = pose->IdolData();
        const auto seconds =
            static_cast<int64_t>((idol.DateBussy() - idol.LastDateStation()).TotalSeconds()) + 1;
        Log::Info("SECONDS PASSED LAST REWARD: {}", seconds);
        if (seconds > 0) {
            idol.SetLastDateStation(NTimeManager::CurrentTime());
        }
    }
}

void InteractionFurniture::LeaveEditState() const {
    if (DecorationManager::Instance()->IsEditingModeOn()) {
        PlaceableDeco()->SwitchEditMode(false);
    }
}

void InteractionFurniture::UpdateBussyTime(engine::DateTime date) {
    for (const auto& pose : currentIdolsActivities) {
        pose->IdolData().SetDateBussy(date);
        Log::Info("IDOL DATE: {}", date.ToString());
    }
}

void InteractionFurniture::InitFurniture(Ref<DressCharacter> dress) const {
    const CharacterPose pose = PlaceableDeco()->ItemData()->RequiredCharacterPose();
    Log::Info("{}", engine::EnumName(pose));
    dress->SetPosse(pose);
}

void InteractionFurniture::SetCharacterOrientation(Ref<CharacterActivityController> character,
                                                   Ref<ActivityItemPivot> spot, bool front) const {
    const auto item = PlaceableDeco();
    // The argument picks which of the spot's two orientations to start from; the view that is
    // shown only decides where the turns are counted from.
    const CharacterOrientation orientation = front ? spot->frontOrientation : spot->backOrientation;
    if (item->OnlyFront()) {
        // With no back view, a turn is just a mirroring, so left and right are swapped.
        character->SetOrientation(item->IsRotated() ? Mirrored(orientation) : orientation);
        return;
    }
    const Orientation unturned = IsFront() ? Orientation::Front : Orientation::Back;
    // Counts the turns since the shown view's own orientation. Furniture that stands at Front and
    // shows its front gives 0, and the character keeps the spot's orientation.
    const int steps = static_cast<int>(item->CurrentOrientation()) - static_cast<int>(unturned);
    character->CycleCharacterOrientationNum(orientation, steps);
}

// The poses are not told: they stay where they were and end in their own time. Without anyone at work here,
// the station's effect must not go on playing over the furniture on the move.
void InteractionFurniture::DragingFurniture() {
    Log::Info("{}", currentIdolsActivities.size());
    for (const auto& pose : currentIdolsActivities) {
        // An entry may be empty by now, so it is tested and not used.
        Log::Info("{}", pose ? "QUIT IDOL FROM ACTIVITY" : "Is Null continue");
    }
    // From here on IsBussy is false, and finishing or a new busy date no longer reaches these
    // poses.
    currentIdolsActivities.clear();
    StopStationEffect();
}

void InteractionFurniture::RotatingFurniture() {
    // A bounce still running would go on from the rest scale of before the turn.
    corutineInteractAnim.Stop();
    for (const auto& pose : currentIdolsActivities) {
        // The spot stays the same, but setting it again hangs the pose from the anchor of the view
        // now shown.
        pose->SetCurrentPivot(pose->CurrentPivot());
    }
    // Taken anew, since the turn may have changed the scale that later bounces must return to.
    restScale = GetNode().LocalScale();
}

void InteractionFurniture::PlayStationEffect() {
    // Stops the old effect before its reference is replaced; otherwise it could no longer be
    // stopped from here.
    StopStationEffect();
    if (stationType != StationType::None) {
        currentParticle = MirelGameManager::ParticlesManager()->PlayParticleNotPlaying(
            engine::EnumName(stationType), Vec2(GetNode().Position()) + effectOffset);
    }
}

bool InteractionFurniture::EffectPlaying() const {
    return currentParticle && currentParticle->IsPlaying();
}

void InteractionFurniture::StopStationEffect() {
    // The reference is emptied as it is taken, so a second call does nothing.
    if (const auto effect = std::exchange(currentParticle, nullptr)) {
        effect->Stop();
    }
}

void InteractionFurniture::InteractWithIdol() {
    // Calls during a bounce are dropped, so quick taps do not restart it.
    if (!corutineInteractAnim.IsRunning()) {
        corutineInteractAnim = Spawn(Bouncing());
    }
}

Task<> InteractionFurniture::Bouncing() {
    // From a rest scale of (1, 1, 1) this goes to (1.1, 0.9, 1), then to (0.9, 1.05, 1), and back.
    co_await engine::Tween::Scale(GetNode(), restScale + Vec3(0.1f, -0.1f, 0), bounceSeconds);
    co_await engine::Tween::Scale(GetNode(), restScale + Vec3(-0.1f, 0.05f, 0), bounceSeconds);
    // Not awaited, so the routine has ended while this tween still runs, and a new bounce may
    // begin during it.
    engine::Tween::Scale(GetNode(), restScale, bounceSeconds);
}

void InteractionFurniture::StopInteractionAnim() {
    // The routine goes first, or it could start another tween. The tweens have to be cancelled as
    // well, since they would write over the scale set last.
    corutineInteractAnim.Stop();
    engine::Tween::CancelAll(GetNode());
    GetNode().SetLocalScale(restScale);
}

} // namespace trovelle
