#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"
#include "game/narrative/catalogue/RegionType.hpp"

namespace trovelle {

class NSceneController;
class NSceneData;
class NSceneObject;

/// Changes from one narrative scene to another. `forcedIds` are activities that must appear.
class NSceneManager {
public:
    using Ids = std::vector<int>;

    /// Raised before a scene's activities are chosen; each listener may change the forced ids.
    static inline Global<Event<int, Ids&>> OnSceneLoadStart;
    static inline Global<Event<Ref<NSceneController>, const Ids&>> OnSceneLoadEnd;
    /// Raised when a change behind a fade is complete; never for the first scene.
    static inline Global<Event<>> OnSceneIsReady;

    /// Loads the catalogue, so that the first change of scene does not have to.
    static void Initialize();
    static Ref<NSceneController> CurrentScene();

    static void ChangeToScene(int id, const Ids& forcedIds = {});
    static void ChangeToSceneWithoutTransition(int id, const Ids& forcedIds, bool focusActivity);
    static void ReloadCurrentScene(const Ids& forcedIds = {});
    static void ReloadCurrentSceneWithoutTransition(const Ids& forcedIds, bool focusActivities);

    /// The last unlocked scene that was loaded; 1 on a new device.
    static int LastLoadedSceneId();
    static void SetLastLoadedSceneId(int id);
    static engine::DateTime LastLoadedSceneDate();
    static engine::DateTime LastSceneShuffleDate();
    static engine::TimeSpan LeftTimeForSceneShuffle();

    static std::vector<Ref<NSceneData>> GetUnlockedScenes();
    static std::vector<Ref<NSceneData>> GetSameRegionScenes(RegionType region);
    static std::vector<Ref<NSceneData>> GetSameRegionScenes();

    static bool SceneObjectLockingAutomaticDiaries();
    /// The scene object that lets only the forced activities appear, if there is one.
    static Ref<NSceneObject> RandomActivitiesSceneObjectExcluder();
};

} // namespace trovelle
