/*
 * Builds a scene and keeps track of what it spawned. Load instantiates the root objects and the
 * controller, lets ChooseActivities pick the activities and spawns them under one node. Later
 * arrivals pass through MakeRoomFor, which finds what clashes with them, and Replace, which swaps
 * the two groups. The searches, the focus and Unload all work from the lists of generated
 * components. Load expects NSceneManager::CurrentScene to return the former controller still,
 * since that is how a reload is told from a change of scene.
 */
#include "game/narrative/scenes/NSceneController.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/catalogue/NCharacterActivityData.hpp"
#include "game/narrative/controllers/NActivityController.hpp"
#include "game/narrative/scenes/NActivitiesFilter.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/narrative/scenes/NSceneObject.hpp"
#include "game/narrative/scenes/SceneFade.hpp"
#include "game/narrative/state/ActivitySeed.hpp"
#include "game/narrative/state/OverwrittenWaitActivity.hpp"

namespace trovelle {
namespace {

constexpr float coverSeconds = 1;

template <class T>
std::vector<Ref<T>> InstantiateAll(const std::vector<engine::AssetRef<T>>& templates) {
    std::vector<Ref<T>> instances;
    for (const auto& original : templates) {
        instances.push_back(engine::Instantiate(original.Load()));
    }
    return instances;
}

// Hidden at once, so that the next scene's searches and registries never meet what is about to go.
void Dismiss(Ref<Node> node) {
    if (node) {
        node->SetActive(false);
        node->Destroy();
    }
}

// The list is emptied before the first node goes, so code that runs during the teardown no longer
// finds these components in it. Null entries are passed over.
template <class T>
void DismissAll(std::vector<Ref<T>>& components) {
    for (const auto& component : std::exchange(components, {})) {
        Dismiss(component ? &component->GetNode() : nullptr);
    }
}

} // namespace

DESCRIBE(NSceneController, NSceneRootObject) {}

Ref<NSceneController> NSceneController::Load(Ref<NSceneData> scene, const std::vector<int>& forcedIds,
                                             bool onlyLoadOverwrittenActivities) {
    const auto rootObjects = InstantiateAll(scene->SceneRootObjects());
    for (const auto& rootObject : rootObjects) {
        rootObject->SetSceneData(scene);
    }
    const auto controller = engine::Instantiate(scene->SceneController());
    // Must precede ChooseActivities, which reads the scene from the controller.
    controller->SetSceneData(scene);
    controller->generatedRootObjects = rootObjects;
    controller->activitiesRoot = Node::Create("Activities");
    controller->GenerateActivities(controller->ChooseActivities(forcedIds, onlyLoadOverwrittenActivities));
    return controller;
}

std::vector<Ref<NSceneObject>> NSceneController::GenerateSceneObjects(const NSceneData& scene) {
    return InstantiateAll(scene.SceneObjects());
}

// A wait activity overrides everything else. Otherwise the filter draws the activities, and those
// once added without a draw are merged in last. Though const, this writes to the scene's runtime
// data and moves the seed block.
Activities NSceneController::ChooseActivities(const std::vector<int>& forcedIds, bool onlyForced) const {
    if (const auto wait = OverwrittenWaitActivity::ActivityData()) {
        Activities alone = wait->ExclusionDependencies().overwrittenActivities;
        alone.insert(alone.begin(), wait);
        return alone;
    }
    const NSceneRuntimeData state = SceneData()->RuntimeData();
    // Forced ids normally go into the runtime data and come back through Data() below, so that
    // read must stay after this step. When only forced activities may appear, the ids go straight
    // to the filter instead.
    if (onlyForced) {
        state.ClearActivitiesData();
    } else {
        state.InsertOverwrittenActivities(forcedIds);
    }

    // Coming back within the hour finds things as they were; a reload draws on.
    const auto previous = NSceneManager::CurrentScene();
    const bool isReload = previous && previous->SceneData() == SceneData();
    // If the last step is 7 at a reload, 7 is stored and the draws go on from there. Returning
    // from another scene sets the block back to 7, which repeats the draws of that reload.
    if (isReload) {
        state.SetSeedStepSinceLastLoad(ActivitySeed::Block().LastStep());
    } else {
        ActivitySeed::Block().SetSeedStep(state.Data().seedStepSinceLastLoad);
    }

    const auto saved = state.Data();
    const Activities chosen =
        NActivitiesFilter(SceneData(), onlyForced ? forcedIds : saved.overwrittenActivities, true)
            .AutomaticFilter(onlyForced);
    // Activities added without a draw are merged in again on a return to the scene, but not on a
    // reload.
    if (isReload || saved.overwrittenActivitiesWithoutRandom.empty()) {
        return chosen;
    }
    return NActivitiesFilter(SceneData(), saved.overwrittenActivitiesWithoutRandom, false)
        .Filter(chosen)
        .candidates;
}

void NSceneController::GenerateActivities(const Activities& activities) {
    for (const auto& activity : activities) {
        const auto original = activity->ActivityController();
        // An activity without a controller spawns nothing and keeps its mark of a recent date
        // change.
        if (!original) {
            continue;
        }
        generatedActivityControllers.push_back(original->GenerateInstance(activitiesRoot));
        const auto& rules = activity->ExclusionDependencies();
        // The mark goes as soon as the activity appears, unless the activity is prioritized and
        // its priority ends by another trigger; then appearing alone must not clear it.
        if (!rules.prioritizeWhenAppearDateChange ||
            rules.priorityRemoveTrigger == ActivityPriorityRemoveTrigger::Appearing) {
            rules.SetAppearDateRecentlyChanged(false);
        }
    }
}

// MakeRoomFor runs while the callback is being built, so the ids are stored and the leaving
// activities picked before the fade begins. Only the swap itself waits for the cover.
void NSceneController::LoadActivitiesWithoutReload(const std::vector<int>& ids) {
    SceneFade::Cover(coverSeconds, {this, [this, ids, leaving = MakeRoomFor(ids)] {
                                        SceneFade::Reveal();
                                        Replace(leaving, ids);
                                    }});
}

void NSceneController::LoadAcitivitiesWithoutTransition(const std::vector<int>& ids) {
    Replace(MakeRoomFor(ids), ids);
}

// Stores the ids so that ChooseActivities can merge them in on a later return, then gives the
// present activities that the filter took out for their sake. Nothing is unloaded yet.
Activities NSceneController::MakeRoomFor(const std::vector<int>& ids) const {
    SceneData()->RuntimeData().SetOverwrittenActivitiesWithoutRandom(ids);
    return NActivitiesFilter(SceneData(), ids, false).Filter(GeneratedActivities()).removed;
}

void NSceneController::Replace(const Activities& leaving, const std::vector<int>& arriving) {
    for (const auto& activity : leaving) {
        // If the activity has no controller by now, the search gives null; UnloadActivities then
        // dismisses nothing.
        UnloadActivities({GetGeneratedActivityControllerById(activity->Id())});
    }
    for (const int id : arriving) {
        // Ids that the catalogue does not know are skipped.
        if (const auto activity = NActivityDatabase::GetActivityById(id)) {
            GenerateActivities({activity});
        }
    }
}

// The parameter is a copy because DismissAll empties the list it is given.
void NSceneController::UnloadActivities(std::vector<Ref<NActivityController>> controllers) {
    for (const auto& controller : controllers) {
        std::erase(generatedActivityControllers, controller);
    }
    DismissAll(controllers);
}

void NSceneController::UnloadSceneObjects() {
    DismissAll(generatedSceneObjects);
}

void NSceneController::Unload() {
    DismissAll(generatedRootObjects);
    UnloadSceneObjects();
    DismissAll(generatedActivityControllers);
    Dismiss(activitiesRoot);
    // Its own node goes last, as the steps before still work on this object's fields.
    Dismiss(GetNode());
}

// Null entries are dropped from a copy, so that callers can use each element unchecked; the member
// list keeps them.
std::vector<Ref<NActivityController>> NSceneController::GeneratedActivityControllers() const {
    auto alive = generatedActivityControllers;
    std::erase(alive, nullptr);
    return alive;
}

Activities NSceneController::GeneratedActivities() const {
    Activities activities;
    for (const auto& controller : GeneratedActivityControllers()) {
        activities.push_back(controller->Data());
    }
    return activities;
}

Ref<NActivityController> NSceneController::GetGeneratedActivityControllerById(int id) const {
    for (const auto& controller : GeneratedActivityControllers()) {
        if (controller->Id() == id) {
            return controller;
        }
    }
    return nullptr;
}

Ref<NActivityData> NSceneController::GetGeneratedActivityDataById(int id) const {
    const auto controller = GetGeneratedActivityControllerById(id);
    return controller ? controller->Data() : nullptr;
}

// Activities that are not character activities are passed over. If several have the character, the
// one spawned first wins.
Ref<NActivityController> NSceneController::GetGeneratedActivityControllerByCharacterName(
    const std::string& name) const {
    for (const auto& controller : GeneratedActivityControllers()) {
        const auto activity = AsCharacterActivity(controller->Data());
        if (activity && activity->HasZeltCharacter(name)) {
            return controller;
        }
    }
    return nullptr;
}

void NSceneController::SetFocusedActivityById(int id) {
    if (const auto controller = GetGeneratedActivityControllerById(id)) {
        focusedActivity = controller;
    }
}

// The order of the names decides, not that of spawning: with Pemma and Brolt given, Brolt gets the
// focus only if Pemma has no activity here. The focus is cleared when the scene has no character
// activity at all, and stays as it was when there are some but none matches.
void NSceneController::SetFocusedActivityByName(const std::vector<std::string>& namesByPriority) {
    if (std::ranges::none_of(GeneratedActivities(),
                             [](const auto& activity) { return bool(AsCharacterActivity(activity)); })) {
        focusedActivity = nullptr;
    }
    for (const std::string& name : namesByPriority) {
        if (const auto controller = GetGeneratedActivityControllerByCharacterName(name)) {
            focusedActivity = controller;
            return;
        }
    }
}

} // namespace trovelle
