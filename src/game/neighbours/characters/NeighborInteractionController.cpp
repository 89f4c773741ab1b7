#include "game/neighbours/characters/NeighborInteractionController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/animation/Ease.hpp"
#include "engine/base/Random.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Image.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/data/DressDatabase.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/characters/IdolOptionsController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/ActivityBasePlacer.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/Scenery.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/notice/TaskNotifyPopup.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

DESCRIBE(NeighborInteractionController, CharacterDragingController) {
    type.Field("neighborData", &NeighborInteractionController::neighborData).Required();
    type.Field("information", &NeighborInteractionController::information).Required();
    type.Field("informationAnim", &NeighborInteractionController::informationAnim).Required();
    type.Field("askMark", &NeighborInteractionController::askMark).Required();
    type.Field("favourMark", &NeighborInteractionController::favourMark).Required();
}

const std::string& NeighborInteractionController::ID() const {
    return neighborData->ID();
}

void NeighborInteractionController::Awake() {
    CharacterDragingController::Awake();
    // Unseen until it has something to do, or the tutorial brings it on.
    ShowBody(false);
    PlaceOutdoors(GetNode().Position());
}

void NeighborInteractionController::Start() {
    MirelGameManager::NeighborsManager()->AddNeighbor(ID(), this);
    DecorationManager::Instance()->SwitchEditMode.Add(this, &NeighborInteractionController::SwitchEditMode);
    NeighborTaskManager::onUpdateTask->Add(this, &NeighborInteractionController::OnUpdateTask);
    // The day's tasks are shared out among those who have a save.
    neighborData->NeighborSave();
}

void NeighborInteractionController::OnDestroy() {
    CharacterDragingController::OnDestroy();
    if (isTalking) {
        *isInteraction = false;
    }
}

bool NeighborInteractionController::IsInteractable() const {
    return CharacterDragingController::IsInteractable() && !useBubble && !*isInteraction;
}

void NeighborInteractionController::SetActivityFromBehaviour() {
    if (!currentBehaviour) {
        return;
    }
    Log::Info("NEIGHBOR HAS BEHAVIOUR BY {} {}", currentBehaviour->ActivityID, currentBehaviour->Name);
    const ActivityTag tag = currentBehaviour->activityTag;
    LeaveSpot();
    auto spot = currentBehaviour->FindFreeSpot();
    const auto spots = MirelGameManager::NeighborActivitiesManager();
    if (!spot) {
        spot = spots->GetFreeActivityWithTag(tag, AceptableMask::Public);
    }
    // Where every spot for the activity is taken, the neighbour's own place in the zone, which stands in
    // sight at every size, serves rather than wherever they happen to be, perhaps in someone else.
    if (!spot) {
        spot = spots->GetFreeActivityNeighbor(tag, ID());
    }
    if (spot) {
        SetActivityPivot(spot, tag);
        initilized = true;
        return;
    }
    Log::Info("Fail to load any activity behaviour");
    GenerateMainActivity();
    if (!useBubble) {
        PlaceWhenReady();
    } else {
        StandClear();
    }
}

// The views that a talk, the task notice or a screen that closes leave are the game's to choose, and the one
// who stood half under a button in them would look like a bubble with nobody under it.
bool NeighborInteractionController::StepIntoView() {
    const std::optional<Vec2> floor = FloorInView();
    if (!floor) {
        return false;
    }
    const Vec2 feet = StandingRoom::FeetOf(*this);
    const Vec2 aside = *floor;
    // Where the view does not yet show them, they are simply there when it arrives; a pop that the player
    // catches growing at the edge would draw the eye for nothing.
    const bool seen = PlayerView::OnScreenNow(StandingRoom::FigureAt(feet)) ||
                      PlayerView::OnScreenNow(StandingRoom::FigureAt(aside));
    if (seen) {
        steppingAside = StartRoutine(SteppingAside(feet, aside));
        return true;
    }
    GenerateMainActivity();
    PlaceOutdoors(aside);
    engine::Tween::CancelAll(GetNode());
    GetNode().SetLocalScale(Vec3(1));
    return true;
}

// One whom the player sees crosses the floor to where they go, whole all the way, rather than stand in one
// place in a frame and in another in the next, or shrink away and grow again, which the eye catches as a
// blink; and round whoever stands in the way, rather than through them. Until they are there the others count
// them where they go, so that nobody else is sent to the same floor meanwhile.
Task<> NeighborInteractionController::SteppingAside(Vec2 from, Vec2 to) {
    steppingTo = to;
    const uint64_t placement = placements;
    const std::vector<Vec2> way = StandingRoom::WayAround(from, to, OthersFeet());
    const float seconds = StepSeconds(glm::distance(from, way[1]) + glm::distance(way[1], way.back()));
    // A pop that was still growing ends whole at once; from nothing it would be a pop of its own.
    engine::Tween::CancelAll(GetNode());
    GetNode().SetLocalScale(Vec3(1));
    // One who sat gets up where they sat, and goes on foot.
    PlaceOutdoors(from);
    ShowStandingPose();
    for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::Delta()) {
        // Whatever placed them meanwhile, a new favour or a spot of their own, or the player's hand, has the
        // last word.
        if (placement != placements || IsGrabbed() || DecorationManager::Instance()->IsEditingModeOn()) {
            co_return;
        }
        const float share = engine::Evaluate(engine::Ease::InOutSine, elapsed / seconds);
        PlaceOutdoors(StandingRoom::AlongWay(way, share));
        co_await engine::NextFrame();
    }
    if (placement == placements && !IsGrabbed()) {
        PlaceOutdoors(to);
    }
}

// The walk fits in the move of the view, so that when it rests everyone stands where they will; without a
// move, as when a screen closes over a view that stays, it takes a moment of its own. Only a way too long for
// the move takes longer, at a pace the eye can still follow rather than a streak.
float NeighborInteractionController::StepSeconds(float units) {
    constexpr float alone = 0.4f;
    constexpr float unitsASecond = 19;
    const auto camera = MirelGameManager::CameraController();
    const float toAim = camera ? camera->SecondsToAim() : 0;
    return std::max(toAim > 0 ? toAim : alone, units / unitsASecond);
}

std::optional<Vec2> NeighborInteractionController::FloorInView() const {
    if (!isAbout || isTalking || IsGrabbed() || IsSteppingAside() || !GetNode().ActiveInHierarchy() ||
        !PlayerView::HidesPartlyAtRest(StandingRoom::FigureAt(StandingRoom::FeetOf(*this)))) {
        return std::nullopt;
    }
    const Vec2 feet = StandingRoom::FeetOf(*this);
    const Vec2 aside = StandingRoom::NearestInViewNow(feet, OthersFeet());
    return aside != feet ? std::optional(aside) : std::nullopt;
}

Vec2 NeighborInteractionController::StandsOnceInView() const {
    return FloorInView().value_or(StandsAt());
}

Vec2 NeighborInteractionController::StandsAt() const {
    return IsSteppingAside() ? steppingTo : StandingRoom::FeetOf(*this);
}

std::vector<Vec2> NeighborInteractionController::OthersFeet() const {
    std::vector<Vec2> others;
    for (const auto& other : MirelGameManager::NeighborsManager()->Neighbors()) {
        if (other && other != this && other->IsAbout() && other->GetNode().ActiveInHierarchy()) {
            others.push_back(other->StandsAt());
        }
    }
    if (const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar()) {
        others.push_back(StandingRoom::FeetOf(*avatar));
    }
    // A visitor who waits with an offer has a bubble as wide as two.
    for (const auto& visitor : engine::FindAllInScene<BaseMovableCharacter>()) {
        if (visitor->GetNode().ActiveInHierarchy()) {
            others.emplace_back(visitor->GetNode().Position());
        }
    }
    // The gift's box is as wide as anyone and has its bubble over it, so one who stood at its side would have
    // theirs on its ribbon, or the box's bubble on their face.
    for (const auto& gift : engine::FindAllInScene<MirelGiftActivity>()) {
        if (const Ref<Node> box = gift->Box(); box && box->ActiveInHierarchy()) {
            others.emplace_back(gift->GetNode().Position());
        }
    }
    // Away from home the avatar comes to wait there, perhaps after this neighbour. At home it keeps its own
    // place, and the anchor, with nobody drawn at it, held the lawn before the door from everyone.
    const auto scenery = Scenery::Current();
    const bool away = MirelGameManager::Instance()->ZoneInt() != MirelGameManager::homeZone;
    if (away && scenery && scenery->HasAnchor("player")) {
        others.push_back(scenery->Anchor("player"));
    }
    return others;
}

// One who waits with a bubble off the spots stays where they stand, which may be in someone on the spot
// beside it, in the avatar or in another who waits. Where nothing of them is in the view and that place is
// out of the one the player arrives to, as on coming home with the avatar before their own place, they wait
// beside that place, which the zone keeps in that view at every size, rather than leave the player to pan
// for their bubble. One whom the player sees, as after a hobby together, stays in sight where they are.
void NeighborInteractionController::StandClear() {
    if (!isAbout || isOnFurniture || !useBubble || !GetNode().ActiveInHierarchy()) {
        return;
    }
    const std::vector<Vec2> others = OthersFeet();
    const Vec2 feet = StandingRoom::FeetOf(*this);
    const engine::Bounds figure = StandingRoom::FigureAt(feet);
    const auto own = OwnPlace();
    if (own && PlayerView::AwayNow(figure) && !PlayerView::ShowsOnArrival(figure)) {
        const auto shown = [&](Vec2 beside) {
            return StandingRoom::IsClear(beside, others) &&
                   PlayerView::ShowsOnArrival(StandingRoom::FigureAt(beside));
        };
        Vec2 beside = StandingRoom::NearestFreeBeside(*own, others);
        // The nearest floor that a pan would show may lie out of the first view: then the floor is looked
        // for in that view itself.
        if (!shown(beside)) {
            beside = StandingRoom::NearestOnArrival(*own, others);
        }
        if (shown(beside)) {
            PlaceOutdoors(beside);
            return;
        }
    }
    if (!StandingRoom::IsClear(feet, others)) {
        PlaceOutdoors(StandingRoom::NearestFreeBeside(feet, others));
    }
}

std::optional<Vec2> NeighborInteractionController::OwnPlace() const {
    const auto spots = MirelGameManager::NeighborActivitiesManager();
    if (!spots) {
        return std::nullopt;
    }
    for (const auto& spot : spots->AllSpots()) {
        if (spot && spot->ownerID == ID() && spot->Pivot()) {
            return Vec2(spot->Pivot()->Position());
        }
    }
    return std::nullopt;
}

void NeighborInteractionController::SetActivityPivot(Ref<ActivityItemPivot> spot, ActivityTag tag) {
    if (PoseOn(spot, {tag}, true)) {
        PopIn();
    } else {
        GenerateMainActivity();
    }
}

void NeighborInteractionController::GenerateMainActivity() {
    Log::Info("Generate Main Activity");
    LeaveSpot();
    ShowStandingPose();
    PopIn();
}

void NeighborInteractionController::PopIn(float seconds) {
    ++placements;
    isAbout = true;
    ShowBubble(useBubble);
    if (DecorationManager::Instance()->IsEditingModeOn()) {
        ShowBody(false);
    }
    engine::Tween::CancelAll(GetNode());
    GetNode().SetLocalScale(Vec3(0));
    engine::Tween::Scale(GetNode(), Vec3(1), seconds).Eased(engine::Ease::OutBack);
    AnnounceStory();
}

// On a new day nobody's rest ends with a story, as it does when the notice counts the rest down and then
// names who wants a word: the notice stayed away while everyone stood with a "!", until a talk gave a favour.
void NeighborInteractionController::AnnounceStory() {
    if (!HasStoryToTell()) {
        return;
    }
    const auto saved = MirelGameManager::NeighborTaskManager()->GetTrackerTaskFromNeighbor(ID());
    if (saved && saved->status == StatusTask::Pending) {
        MirelGameManager::TaskNotifyPopup()->ShowWordWanted(saved);
    }
}

void NeighborInteractionController::Dress() {
    if (const auto look = neighborData->VisualData()) {
        dressCharacter()->LoadVisualData(look);
    }
    for (const int id : neighborData->NeighborSave().favoriteClothes) {
        if (const auto dress = DressDatabase::GetDressByInventoryID(id)) {
            MirelGameManager::DressingDatabaseManager()->Uncover(*dressCharacter(), *dress);
            dressCharacter()->LoadRule(dress);
        } else {
            Log::Error("FAIL TO OBTAIN DRESS DATA FAVORITES BY ID {}", id);
        }
    }
}

void NeighborInteractionController::AddClothToFavorite(int inventoryID) {
    // The latest goes last, so that it is worn over any other of its kind.
    auto& favorites = neighborData->NeighborSave().favoriteClothes;
    std::erase(favorites, inventoryID);
    favorites.push_back(inventoryID);
    Dress();
    MirelGameManager::NeighborsManager()->SaveProgress();
}

void NeighborInteractionController::ClearFavoriteCloths() {
    neighborData->NeighborSave().favoriteClothes.clear();
}

bool NeighborInteractionController::GiveLovePoints(int amount) {
    const bool rose = neighborData->NeighborSave().Friendship.GivePoints(amount);
    if (rose) {
        onLoveUp.Raise();
    }
    MirelGameManager::NeighborsManager()->SaveProgress();
    return rose;
}

void NeighborInteractionController::LiftIdol() {
    CharacterDragingController::LiftIdol();
    if (pivotActivity) {
        GenerateMainActivity();
    }
}

bool NeighborInteractionController::CheckFurniture(Vec2 point) {
    return MirelTutorialController::AllBlocksFinished() && TakeFurnitureNear(point, 0.25f);
}

bool NeighborInteractionController::TakeActivityPivot(Ref<ActivityBasePlacer> placer, Vec2 point) {
    const auto spot = FreeSpotOf(*placer, point);
    if (!spot || !PoseOn(spot, spot->pivotData->SpawnableTags(), true)) {
        Log::Info("Fail to take pivot here");
        return false;
    }
    PopIn();
    PlaySound("sfx_furniture_placing");
    return true;
}

void NeighborInteractionController::SwitchEditMode(bool editing) {
    if (!isAbout) {
        return;
    }
    optionsController->CloseMoveMenu();
    // One who wants something keeps the spot, and so does one who is out of doors and in nobody's way.
    const bool makesWay = MirelTutorialController::AllBlocksFinished() && !useBubble && CurrentRoom();
    if (editing && makesWay) {
        ClearRoomArea();
        GenerateMainActivity();
        Detach();
        isMakingWay = true;
    } else if (!editing && std::exchange(isMakingWay, false) && !isOnFurniture) {
        GenerateMainActivity();
        if (!CheckFurniture(GetNode().Position())) {
            PlaceOnAvailableCell(false, false);
        }
    }
    ShowBody(!editing);
    information->SetActive(useBubble && !editing);
}

} // namespace trovelle
