#include "game/neighbours/spots/HobbyActivitySpot.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/input/EventSystem.hpp"
#include "game/dressing/data/DressData.hpp"
#include "game/dressing/doll/DressCharacter.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/InWorldActivityPivot.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/camera/PlayerView.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using HobbySpot = HobbyActivitySpot::HobbySpot;

constexpr double curtainSeconds = 1.5;
constexpr double settleSeconds = 0.5;
constexpr double hobbySeconds = 10;
constexpr float atOnce = 0.001f;

void SetStage(const HobbySpot& hobby, bool staged) {
    for (const auto& node : hobby.disableElements) {
        node->SetActive(!staged);
    }
    for (const auto& node : hobby.enableElements) {
        node->SetActive(staged);
    }
}

void Frame(Vec2 centre, float zoom, bool interactable) {
    const auto camera = MirelGameManager::CameraController();
    camera->SetInteractable(interactable);
    camera->Focus(centre, atOnce);
    camera->SmoothZoomTo(zoom, atOnce);
}

/// Back home, the view finds the neighbour where the HUD is up again: as near as it can while the avatar and
/// the gift's box show whole or not at all, since neither can step aside as the neighbour can. Where the
/// close view cannot, as where the neighbour's place lies just below the avatar's, it keeps only her feet in
/// sight, and she steps to where she shows whole as anyone does in a view the game chose; failing that too,
/// she is in the middle of it.
void FrameBack(const NeighborInteractionController& neighbor, float zoom) {
    const auto camera = MirelGameManager::CameraController();
    camera->SetInteractable(true);
    camera->SmoothZoomTo(zoom, atOnce);
    const Vec2 target(neighbor.GetNode().Position());
    const Vec2 feet = StandingRoom::FeetOf(neighbor);
    for (const engine::Bounds& shown : {StandingRoom::FigureAt(feet), engine::Bounds{feet, feet}}) {
        if (const std::optional<Vec2> settled = PlayerView::SettledAt(target, shown, zoom)) {
            camera->Focus(*settled, atOnce);
            return;
        }
    }
    camera->Focus(target, atOnce);
}

void Wear(const CharacterDragingController& character, const std::vector<Ref<DressData>>& dresses) {
    for (const auto& dress : dresses) {
        character.dressCharacter()->LoadRule(dress);
    }
}

} // namespace

DESCRIBE(HobbyActivitySpot::HobbySpot) {
    type.Field("activityID", &HobbySpot::activityID).Required();
    type.Field("spawnableTags", &HobbySpot::spawnableTags).Required();
    type.Field("disableElements", &HobbySpot::disableElements);
    type.Field("enableElements", &HobbySpot::enableElements);
    type.Field("cameraPosition", &HobbySpot::cameraPosition).Required();
    type.Field("pivot", &HobbySpot::pivot).Required();
    type.Field("pivotPlayer", &HobbySpot::pivotPlayer);
}

DESCRIBE(HobbyActivitySpot, Component) {
    type.Field("idSpot", &HobbyActivitySpot::idSpot).Required();
    type.Field("hobbySpots", &HobbyActivitySpot::hobbySpots);
}

void HobbyActivitySpot::Awake() {
    MirelGameManager::NeighborActivitiesManager()->AddHobbySpot(this);
}

Task<bool> HobbyActivitySpot::PlayHobbySpot(HobbyOuting outing) {
    const auto found = std::ranges::find(hobbySpots, outing.activityID, &HobbySpot::activityID);
    if (found == hobbySpots.end()) {
        Log::Error("FAIL TO OBTAIN ANY HOBBY SPOT BY {}", outing.activityID);
        co_return false;
    }
    const HobbySpot hobby = *found;
    const auto neighbor = MirelGameManager::NeighborsManager()->SearchNeighborByID(outing.neighborID);
    const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar();
    if (!neighbor || !avatar) {
        co_return false;
    }
    const auto hud = MirelGameManager::MainHud();
    const PlayerAvatarData before = avatar->AvatarData();

    hud->DoTransition(false, false);
    co_await engine::Seconds(curtainSeconds);
    SetStage(hobby, true);
    co_await engine::Seconds(settleSeconds);
    Frame(hobby.cameraPosition->Position(), 2, false);
    const auto playerPlacer = hobby.pivotPlayer ? hobby.pivotPlayer : hobby.pivot;
    avatar->ReturnMainActivity(true);
    neighbor->SetActivityPivot(hobby.pivot->GetFreePivot(hobby.pivot->GetNode().Position()),
                               engine::Random::Pick(hobby.spawnableTags));
    avatar->TakeActivityPivot(playerPlacer, playerPlacer->GetNode().Position());
    // The outing is not where the avatar lives: afterwards, or after a restart, it is back where it was.
    avatar->AvatarData() = before;
    MirelGameManager::UserCharactersManager()->SaveProgress();
    Wear(*neighbor, outing.neighborDresses);
    Wear(*avatar, outing.playerDresses);
    // Nothing may be touched while the two are on stage.
    engine::EventSystem::SetEnabled(false);
    hud->DoTransition(true, false);
    co_await engine::Seconds(hobbySeconds);

    hud->DoTransition(false, false);
    engine::EventSystem::SetEnabled(true);
    co_await engine::Seconds(curtainSeconds);
    avatar->ClearRoomArea();
    avatar->PlaceWhenReady();
    neighbor->ReloadNeighbor();
    co_await engine::Seconds(settleSeconds);
    FrameBack(*neighbor, 3);
    SetStage(hobby, false);
    hud->DoTransition(true, false);
    co_return true;
}

} // namespace trovelle
