/*
 * Decides which scenes count as zones, keeps the current one in the save and moves the game
 * between them. ChangeZone and ReloadZone raise OnSwitchZone and spawn ChangingZone, and while
 * that routine runs, zoneSwitch turns further requests away. The routine lowers ReadyInitialized,
 * closes the curtain, clears the old zone, loads the new scene, saves its id and hands over to
 * LoadManagersRoutine, which raises the flag again.
 */
#include "engine/assets/Validation.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/marketing/analytics/QoAnalytics.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/spots/NeighborActivitiesManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr double curtainSeconds = 1.5;
constexpr float arrivalZoom = 3.25f;
constexpr double pauseSeconds = 0.5;

const PersistentVariable<int> savedZone("User:Zone");

// A kept cloud copy, a snapshot and a cheat are judged by the zone's declared bounds, far from the scenes; so
// the bounds must hold every zone and nothing else, or the start would set aside a zone that they let in.
const engine::ValidationRule zonesAreBounded("User:Zone", [](engine::Problems& problems) {
    SaveManager::Initialize();
    const VariableBase& zone = *savedZone.Body();
    for (const auto& scene : NActivityDatabase::Scenes()) {
        const int id = scene->Id();
        // A missing bound falls back to the id itself and so lets it pass. With a least of 9 and
        // no most, id 12 is bounded (12 >= 9 and 12 <= 12); if that scene has no root objects, it
        // is reported.
        const bool bounded = id >= zone.Least().value_or(id) && id <= zone.Most().value_or(id);
        if (bounded != MirelGameManager::IsZone(id)) {
            problems.Add("the scene {} is {}, but {} the bounds of User:Zone", id,
                         bounded ? "no zone" : "a zone", bounded ? "within" : "outside");
        }
    }
});

} // namespace

bool MirelGameManager::IsZone(int sceneId) {
    // Scenes without content of their own only hold templates.
    const auto scene = NActivityDatabase::GetSceneById(sceneId);
    return scene && !scene->SceneRootObjects().empty();
}

int MirelGameManager::ZoneInt() const {
    return savedZone.Value();
}

void MirelGameManager::SetZoneInt(int zone) {
    savedZone.SetValue(zone);
}

void MirelGameManager::ChangeZone(int zone) {
    if (!IsZone(zone)) {
        Log::Error("Scene with id {} not found.", zone);
        return;
    }
    if (IsChangingZone() || NeighborhoodManager()->IsSwitching()) {
        return;
    }
    // Raised before the comparison with the present zone, so listeners also hear of a request for
    // the zone the player is already in, though no switch follows.
    OnSwitchZone->Raise(zone);
    if (zone != ZoneInt()) {
        zoneSwitch = Spawn(ChangingZone(zone));
    }
}

void MirelGameManager::ReloadZone() {
    if (!IsChangingZone()) {
        OnSwitchZone->Raise(ZoneInt());
        zoneSwitch = Spawn(ChangingZone(ZoneInt()));
    }
}

Task<> MirelGameManager::ChangingZone(int zone) {
    *ReadyInitialized = false;
    // The loading words go with the curtain, so that the seconds of loading behind it do not seem to hang.
    MainHud()->DoTransition(false, true);
    // Together with the pause below, 1.5 + 0.5 = 2 seconds pass before ClearZone, which gives the
    // curtain time to close before the old zone vanishes.
    co_await engine::Seconds(curtainSeconds);
    MainHud()->HideAllButtons();
    co_await engine::Seconds(pauseSeconds);
    CameraController()->SmoothZoomTo(arrivalZoom, 0.1f);
    ClearZone();
    co_await engine::NextFrame();
    NarrativeAssets::CleanSceneNarrativeAssets();
    ParticlesManager()->DesactiveAll();
    co_await LoadSceneAndWait(zone);
    co_await engine::Seconds(pauseSeconds);
    // Saved before the managers load, because LoadPlayerRoom reads ZoneInt to choose the camera's
    // view.
    SetZoneInt(zone);

    const engine::Routine reload = Spawn(LoadManagersRoutine());
    MainHud()->DoTransition(true, true);
    SendZoneEvent(zone);
    // Waiting here keeps zoneSwitch running until the managers are ready and the house is
    // furnished, so ChangeZone and ReloadZone do nothing until then.
    co_await reload;
}

void MirelGameManager::ClearZone() {
    UserCharactersManager()->DestroyCharacter();
    DestroyActivities();
    RoomsManager()->ClearRooms();
    RoomsManager()->ResetDataLoaded();
    NeighborActivitiesManager()->CleanActivities();
    NeighborsManager()->CleanNeighbors();
    DecorationManager()->ClearRooms();
}

void MirelGameManager::DestroyActivities() {
    // There may be no current scene yet, or one without a root for activities; then there is
    // nothing to destroy.
    if (const auto scene = NSceneManager::CurrentScene(); scene && scene->ActivitiesRoot()) {
        scene->ActivitiesRoot()->Destroy();
    }
}

Task<> MirelGameManager::LoadSceneAndWait(int sceneId) {
    // The scene only changes once its own fade has covered the screen.
    const auto previous = NSceneManager::CurrentScene();
    LoadSceneByID(sceneId);
    // The scenes themselves are compared, not their ids, so a reload of the present zone also ends
    // the wait once a new scene object has taken over.
    co_await engine::Until([previous] { return NSceneManager::CurrentScene() != previous; });
}

void MirelGameManager::SendZoneEvent(int zone) {
    const auto compact = CompactZonesManager()->GetCompactZoneByID(zone);
    QoAnalytics::Send("SwitchCompactZone", {{"CompactName", compact->CompactName()},
                                            {"CompactID", compact->ID()},
                                            {"NeighborID", compact->NeighborID()},
                                            {"Player_Level", CurrencyController()->Level()}});
}

} // namespace trovelle
