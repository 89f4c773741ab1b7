#pragma once

#include "game/narrative/catalogue/NSceneData.hpp"
#include "game/narrative/scenes/NSceneRootObject.hpp"

namespace trovelle {

/// A loaded scene: its fixed content, and the activities that have appeared in it.
class NSceneController : public NSceneRootObject {
public:
    /// Makes the scene's content, chooses its activities and spawns them.
    static Ref<NSceneController> Load(Ref<NSceneData> scene, const std::vector<int>& forcedIds = {},
                                      bool onlyLoadOverwrittenActivities = false);
    static std::vector<Ref<NSceneObject>> GenerateSceneObjects(const NSceneData& scene);

    void GenerateActivities(const Activities& activities);
    /// Adds activities to the running scene behind a fade; those that clash with them go.
    void LoadActivitiesWithoutReload(const std::vector<int>& ids);
    void LoadAcitivitiesWithoutTransition(const std::vector<int>& ids);
    void UnloadActivities(std::vector<Ref<NActivityController>> controllers);
    void UnloadSceneObjects();
    /// Destroys all that it made, and itself.
    void Unload();

    Ref<Node> ActivitiesRoot() const { return activitiesRoot; }
    Activities GeneratedActivities() const;
    /// In the order of spawning.
    std::vector<Ref<NActivityController>> GeneratedActivityControllers() const;
    void SetGeneratedSceneObjects(std::vector<Ref<NSceneObject>> objects) {
        generatedSceneObjects = std::move(objects);
    }
    Ref<NActivityController> GetGeneratedActivityControllerById(int id) const;
    Ref<NActivityData> GetGeneratedActivityDataById(int id) const;
    Ref<NActivityController> GetGeneratedActivityControllerByCharacterName(const std::string& name) const;

    Ref<NActivityController> FocusedActivity() const { return focusedActivity; }
    // A request that matches nothing leaves the focus where it is.
    void SetFocusedActivityById(int id);
    void SetFocusedActivityByName(const std::vector<std::string>& namesByPriority);

private:
    Activities ChooseActivities(const std::vector<int>& forcedIds, bool onlyForced) const;
    Activities MakeRoomFor(const std::vector<int>& ids) const;
    void Replace(const Activities& leaving, const std::vector<int>& arriving);

    std::vector<Ref<NSceneRootObject>> generatedRootObjects;
    std::vector<Ref<NSceneObject>> generatedSceneObjects;
    Ref<Node> activitiesRoot;
    std::vector<Ref<NActivityController>> generatedActivityControllers;
    Ref<NActivityController> focusedActivity;

    DESCRIBED(NSceneController);
};

} // namespace trovelle
