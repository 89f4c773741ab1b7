/*
 * Flowchart commands that connect a conversation to the scenes and the music. Each does its work
 * in OnEnter and then calls Continue, so a request that finds nothing to act on doesn't stop the
 * conversation. They keep no state between runs: the fields are set through the DESCRIBE blocks,
 * and the current scene is asked of NSceneManager each time.
 */
#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// Brings activities into view, in the scene of the first of them.
class CallActivity : public engine::Command {
    void OnEnter() override {
        // An empty list gives a null here just as an unknown id may, so front() is never called on
        // an empty vector.
        const auto first =
            activityID.empty() ? nullptr : NActivityDatabase::GetActivityById(activityID.front());
        // Without a first activity or a current scene nothing is loaded, and the command simply
        // goes on.
        if (const auto current = NSceneManager::CurrentScene(); first && current) {
            Load(*current, first->Scene());
        }
        Continue();
    }

    void Load(NSceneController& current, Ref<NSceneData> scene) const {
        // The first activity alone decides the scene, but the whole list is handed on. With
        // activities 7 and 9, the scene of 7 is compared with the current one, and both ids are
        // passed whichever way is taken.
        if (scene != current.SceneData()) {
            NSceneManager::ChangeToScene(scene->Id(), activityID);
        } else if (keepActivities) {
            current.LoadActivitiesWithoutReload(activityID);
        } else {
            NSceneManager::ReloadCurrentScene(activityID);
        }
    }

    std::vector<int> activityID;
    // Matters only if the activities' scene is already the current one; a change of scene ignores
    // it.
    bool keepActivities = false;

    DESCRIBED(CallActivity);
};

DESCRIBE(CallActivity, engine::Command) {
    type.Field("activityID", &CallActivity::activityID);
    type.Field("keepActivities", &CallActivity::keepActivities);
}

/// Switches to a scene, in which the given activities must appear.
class ChangeToScene : public engine::Command {
    void OnEnter() override {
        // The two cases differ only in what is logged; an empty list is passed to ChangeToScene
        // like any other.
        if (Activities.empty()) {
            Log::Info("Change scene WITHOUT activities");
        } else {
            Log::Info("Change scene WITH activities");
            for (const int id : Activities) {
                Log::Info("activity: {}", id);
            }
        }
        NSceneManager::ChangeToScene(sceneID, Activities);
        Continue();
    }

    int sceneID = 0;
    std::vector<int> Activities;

    DESCRIBED(ChangeToScene);
};

DESCRIBE(ChangeToScene, engine::Command) {
    type.Field("sceneID", &ChangeToScene::sceneID).Required();
    type.Field("Activities", &ChangeToScene::Activities);
}

/// Writes into a variable whether an activity is present in the current scene.
class CheckIfExistActivity : public engine::Command {
    void OnEnter() override {
        const auto scene = NSceneManager::CurrentScene();
        // With no current scene the answer is false, so the variable is written on every run and
        // never keeps an older result.
        const bool exists = scene && scene->GetGeneratedActivityControllerById(activityId);
        Log::Info("<color=orange>::: existActivity:::</color> {}", engine::ToText(exists));
        sourceVariable->Set(exists);
        Continue();
    }

    int activityId = 0;
    Ref<engine::Variable> sourceVariable;

    DESCRIBED(CheckIfExistActivity);
};

DESCRIBE(CheckIfExistActivity, engine::Command) {
    type.Field("activityId", &CheckIfExistActivity::activityId).Required();
    type.Field("sourceVariable", &CheckIfExistActivity::sourceVariable).Required();
}

/// Changes the tune in the background.
class ChangeMainMusic : public engine::Command {
    void OnEnter() override {
        MirelGameManager::Instance()->ChangeMainMusic(MusicName);
        Continue();
    }

    std::string MusicName;

    DESCRIBED(ChangeMainMusic);
};

DESCRIBE(ChangeMainMusic, engine::Command) {
    type.Field("MusicName", &ChangeMainMusic::MusicName).Required().Names(engine::AssetKind::Sound);
}

} // namespace trovelle
