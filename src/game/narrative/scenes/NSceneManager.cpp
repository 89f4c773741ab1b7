/*
 * Switches between narrative scenes, with or without a fade. The public calls look up the scene
 * and pack the request into a Change; LeaveFor unloads the current scene and DoChangeToScene loads
 * the next, while the first scene goes straight to DoChangeToScene. There the seed is renewed
 * first, and a wait activity, if one is set, brings its own scene in place of the one asked for.
 * The outcome is kept in `loaded`, which the queries at the end read.
 */
#include "game/narrative/scenes/NSceneManager.hpp"

#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/core/generic/NamedDates.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/narrative/catalogue/KindRegistries.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneObject.hpp"
#include "game/narrative/scenes/SceneFade.hpp"
#include "game/narrative/state/ActivitySeed.hpp"
#include "game/narrative/state/OverwrittenWaitActivity.hpp"
#include "game/presentation/camera/zones/CameraDrag.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

using Ids = NSceneManager::Ids;

constexpr float coverSeconds = 0.75f;
constexpr std::string_view lastSceneKey = "LastLoadedScene";
constexpr const char* shuffleDateName = "SceneShuffle";

// One request for a change. It is passed on by copy, since a fade may run it long after the public
// call has returned.
struct Change {
    Ref<NSceneData> scene;
    Ids forcedIds;
    bool focusActivity = true;
    bool isReload = false;
};

// LoadAskedScene fills the last two fields from the scene objects, before the activities are
// chosen.
struct Loaded {
    Ref<NSceneController> controller;
    Ref<NSceneObject> randomActivitiesExcluder;
    bool locksAutomaticDiaries = false;
};

const PersistentVariable<engine::DateTime> lastLoadedSceneDate("Activities:LastLoadedSceneDate (Date.Now)");
Global<Loaded> loaded;

void LoadWaitScene(const NActivityData& wait, bool focusActivity) {
    const auto scene = wait.Scene();
    scene->RuntimeData().ClearOverwrittenActivities();
    NSceneManager::SetLastLoadedSceneId(scene->Id());
    const auto sceneObjects = NSceneController::GenerateSceneObjects(*scene);
    // Listeners may edit this list without effect on the load: Load gets no ids here, because
    // ChooseActivities finds the wait activity by itself.
    Ids announced = {wait.Id()};
    NSceneManager::OnSceneLoadStart->Raise(scene->Id(), announced);
    loaded->controller = NSceneController::Load(scene);
    loaded->controller->SetGeneratedSceneObjects(sceneObjects);
    if (focusActivity) {
        loaded->controller->SetFocusedActivityById(wait.Id());
    }
}

void LoadAskedScene(Change& change) {
    const auto scene = change.scene;
    // A locked scene can be loaded, but is not remembered as the last one.
    if (scene->Exclusions().IsUnlocked()) {
        NSceneManager::SetLastLoadedSceneId(scene->Id());
    }
    // The scene objects subscribe to the load events in Awake, so they must exist before
    // OnSceneLoadStart is raised. The reset that follows keeps the former controller, which
    // ChooseActivities needs to recognise a reload.
    const auto sceneObjects = NSceneController::GenerateSceneObjects(*scene);
    *loaded = {.controller = loaded->controller};
    // One object is enough to lock the diaries. If several exclude random activities, the last one
    // is kept.
    for (const auto& sceneObject : sceneObjects) {
        loaded->locksAutomaticDiaries |= sceneObject->StopAutomaticDiaries();
        if (sceneObject->OnlyLoadOverwrittenActivities()) {
            loaded->randomActivitiesExcluder = sceneObject;
        }
    }
    // Listeners change the request's own ids, so their edits reach Load, the choice of focus and
    // OnSceneLoadEnd.
    NSceneManager::OnSceneLoadStart->Raise(scene->Id(), change.forcedIds);
    loaded->controller =
        NSceneController::Load(scene, change.forcedIds, bool(loaded->randomActivitiesExcluder));
    loaded->controller->SetGeneratedSceneObjects(sceneObjects);
    // Without forced ids the focus goes to a character by name, otherwise to the first forced
    // activity. If that one did not spawn, the new controller has no focus.
    if (change.focusActivity && change.forcedIds.empty()) {
        loaded->controller->SetFocusedActivityByName({"Pemma", "Brolt"});
    } else if (change.focusActivity) {
        loaded->controller->SetFocusedActivityById(change.forcedIds.front());
    }
}

// The request is taken by value because listeners may change its ids during the load.
void DoChangeToScene(Change change) {
    lastLoadedSceneDate.SetValue(NTimeManager::CurrentTime());
    // Has to come before any activity is chosen: ChooseActivities uses the block, which throws if
    // it was never made, and a new seed must reset the scenes' data before that data is read.
    ActivitySeed::Initialize();
    const auto wait = OverwrittenWaitActivity::ActivityData();
    if (wait) {
        LoadWaitScene(*wait, change.focusActivity);
    } else {
        LoadAskedScene(change);
    }
    if (const auto camera = Zelt::CameraDrag()) {
        camera->SetDraggableDirection(DragDirection::All);
        // Only in a wait scene may the camera leave its bounds.
        camera->SetRestrictPositionInsideBounds(!wait);
        if (change.focusActivity) {
            camera->Initialize(loaded->controller->SceneData()->CameraSettings());
        }
    }
    NSceneManager::OnSceneLoadEnd->Raise(loaded->controller, change.forcedIds);
}

// Needs a loaded scene, which the callers check beforehand.
void LeaveFor(const Change& change) {
    FirebaseManager::SendEvents("SceneLoad", {{"IDScene", change.scene->Id()},
                                              {"Region", static_cast<int>(change.scene->OwnerRegion())},
                                              {"Automatic", "False"}});
    // This only warns; the change still goes ahead.
    if (change.scene == loaded->controller->SceneData() && !change.isReload) {
        Log::Warning(
            "For load a scene with the same id of the current scene, use ReloadCurrentScene instead.");
    }
    // Unloading first disables the old scene objects, which unsubscribe in OnDisable and so do not
    // hear the events of the next load.
    loaded->controller->Unload();
    DoChangeToScene(change);
}

// The whole change happens while the screen is covered. OnSceneIsReady is raised when the reveal
// has been started, not when it has ended.
void ChangeBehindFade(const Change& change) {
    SceneFade::Cover(coverSeconds, Callback<>::Unowned([change] {
                         LeaveFor(change);
                         SceneFade::Reveal();
                         NSceneManager::OnSceneIsReady->Raise();
                     }));
}

Ref<NSceneData> FindScene(int id) {
    const auto scene = NActivityDatabase::GetSceneById(id);
    if (!scene) {
        Log::Error("Scene with id {} not found.", id);
    }
    return scene;
}

// Gives the scene that is really loaded, which during a wait is the wait activity's scene and not
// the one that was asked for.
Ref<NSceneData> SceneToReload() {
    if (!loaded->controller) {
        Log::Error("No scene to reload.");
        return nullptr;
    }
    return loaded->controller->SceneData();
}

} // namespace

void NSceneManager::Initialize() {
    NSceneUtility::Initialize();
    NActivityUtility::Initialize();
    NActivityDatabase::Scenes();
    NActivityDatabase::GetAllActivities();
}

Ref<NSceneController> NSceneManager::CurrentScene() {
    return loaded->controller;
}

// An unknown id is logged by FindScene and leaves everything as it is.
void NSceneManager::ChangeToScene(int id, const Ids& forcedIds) {
    const auto scene = FindScene(id);
    if (scene && CurrentScene()) {
        ChangeBehindFade({scene, forcedIds});
    } else if (scene) {
        // There is no old scene to hide, so nothing is covered and the load follows at once.
        SceneFade::Reveal();
        DoChangeToScene({scene, forcedIds});
    }
}

void NSceneManager::ChangeToSceneWithoutTransition(int id, const Ids& forcedIds, bool focusActivity) {
    const auto scene = FindScene(id);
    if (scene && CurrentScene()) {
        LeaveFor({scene, forcedIds, focusActivity});
    } else if (scene) {
        DoChangeToScene({scene, forcedIds});
    }
}

void NSceneManager::ReloadCurrentScene(const Ids& forcedIds) {
    if (const auto scene = SceneToReload()) {
        ChangeBehindFade({.scene = scene, .forcedIds = forcedIds, .isReload = true});
    }
}

void NSceneManager::ReloadCurrentSceneWithoutTransition(const Ids& forcedIds, bool focusActivities) {
    if (const auto scene = SceneToReload()) {
        LeaveFor(
            {.scene = scene, .forcedIds = forcedIds, .focusActivity = focusActivities, .isReload = true});
    }
}

// A stored 0 counts as unset and is replaced by 1. As this goes through the setter, the first read
// also sets the shuffle date.
int NSceneManager::LastLoadedSceneId() {
    if (engine::Preferences::GetInt(lastSceneKey) == 0) {
        SetLastLoadedSceneId(1);
    }
    return engine::Preferences::GetInt(lastSceneKey);
}

// Each call also restarts the time to the next shuffle, even if the id stays the same.
void NSceneManager::SetLastLoadedSceneId(int id) {
    DatesManager::UpdateDate(shuffleDateName, NTimeManager::CurrentTime());
    engine::Preferences::SetInt(lastSceneKey, id);
}

engine::DateTime NSceneManager::LastLoadedSceneDate() {
    return lastLoadedSceneDate.Value();
}

engine::DateTime NSceneManager::LastSceneShuffleDate() {
    return DatesManager::GetDate(shuffleDateName);
}

// The shuffle is due at the full hour after the last one. For a last shuffle at 14:20:30 that is
// 15:00:00, so 14:50:00 leaves ten minutes, and from 15:00:00 on the result is zero rather than
// negative.
engine::TimeSpan NSceneManager::LeftTimeForSceneShuffle() {
    const engine::DateTime last = LastSceneShuffleDate();
    return std::max(last + ActivitySeed::RestOfHour(last) - NTimeManager::CurrentTime(),
                    engine::TimeSpan::Zero());
}

std::vector<Ref<NSceneData>> NSceneManager::GetUnlockedScenes() {
    auto scenes = NActivityDatabase::Scenes();
    // The erasing works on a local copy of the list, so the catalogue keeps its scenes.
    std::erase_if(scenes, [](const auto& scene) { return !scene->Exclusions().IsUnlocked(); });
    return scenes;
}

std::vector<Ref<NSceneData>> NSceneManager::GetSameRegionScenes(RegionType region) {
    auto scenes = NActivityDatabase::Scenes();
    std::erase_if(scenes, [region](const auto& scene) { return scene->OwnerRegion() != region; });
    return scenes;
}

// Without a current scene there is no region to compare, and the list is empty.
std::vector<Ref<NSceneData>> NSceneManager::GetSameRegionScenes() {
    return CurrentScene() ? GetSameRegionScenes(CurrentScene()->SceneData()->OwnerRegion())
                          : std::vector<Ref<NSceneData>>();
}

bool NSceneManager::SceneObjectLockingAutomaticDiaries() {
    return loaded->locksAutomaticDiaries;
}

Ref<NSceneObject> NSceneManager::RandomActivitiesSceneObjectExcluder() {
    return loaded->randomActivitiesExcluder;
}

} // namespace trovelle
