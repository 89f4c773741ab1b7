/*
 * Stages the player's arrival as one coroutine, in which each part starts when the one before has
 * ended. TrainBehaviour, a component found in the scene, plays the entrance and tells where its
 * exit is. TrainTutorialBlock hides the avatar until then, lets it jump from that exit to its
 * place, holds the welcome dialogue, shows the key popup and changes the zone before it finishes.
 */
#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/navigation/BFDPopup.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"

namespace trovelle {

/// The train that brings the player to the station.
class TrainBehaviour : public Component {
public:
    /// Ends when it stands at the platform.
    Task<> DoEntrance() {
        Log::Info("DO MOVEMENT TO {}", Name());
        Train->SetActive(true);
        Train->GetComponent<engine::Animator>()->Play("Train_Entrance");
        PlaySound("SFX_Train");
        // The end is a fixed wait, and the animator is not asked: a clip longer than the duration
        // would have the player step out of a train still moving.
        co_await engine::Seconds(duration);
    }

    /// Where passengers step out.
    Vec2 Exit() const { return exit->Position(); }

private:
    // In seconds. Unlike the two nodes it is not Required, so 3 stands where none is given.
    float duration = 3;
    Ref<Node> exit;
    Ref<Node> Train;

    DESCRIBED(TrainBehaviour);
};

DESCRIBE(TrainBehaviour, Component) {
    type.Field("duration", &TrainBehaviour::duration);
    type.Field("exit", &TrainBehaviour::exit).Required();
    type.Field("Train", &TrainBehaviour::Train).Required();
}

/// The second step. The train pulls in, Trovelle welcomes the player with a key, and they go home.
class TrainTutorialBlock : public MirelTutorialBlock {
    Task<> Play() override {
        co_await Initialised();
        StartTutorial();
        co_await engine::Seconds(2);
        const auto train = engine::FindInScene<TrainBehaviour>();
        co_await train->DoEntrance();
        // The exit is read only after the entrance has ended, since one that moves with the train
        // has its final position then.
        co_await OnTrainArrive(train->Exit());
        tutorialController->StartTapHandDialogs(flowchart);
        co_await Talk("Init");
        co_await OnEndStartDialogue();
    }

    void StartTutorial() {
        // A game that was quit on the way home has saved that zone already, and would refuse to go there.
        MirelGameManager::Instance()->SetZoneInt(MirelGameManager::stationZone);
        SetStage();
        // Hidden while the train pulls in; OnTrainArrive shows the avatar again, just before
        // placing it at the door.
        Avatar()->SetActive(false);
        Mirel()->activityController()->SetAnimation("Idle-hip");
    }

    Task<> OnTrainArrive(Vec2 door) {
        QoAnalytics::SendTutorialEvent("Tutorial_Train_Arrival");
        co_await engine::Seconds(0.5);
        Avatar()->SetActive(true);
        Stand(*Avatar(), door, Facing::FrontLeft);
        Avatar()->CharacterActivityController()->SetAnimation("Idle-neutral");
        co_await Jump(Avatar(), playerPosition->Position(), 1.25f, 0.75f);
        co_await engine::Seconds(0.25);
        Avatar()->CharacterActivityController()->SetTriggerAnimation("wave-intermittent");
    }

    Task<> OnEndStartDialogue() {
        Log::Info("End Dialogue");
        QoAnalytics::SendTutorialEvent("Tutorial_Mirel_Welcome");
        Avatar()->CharacterActivityController()->SetTriggerAnimation("Idle-neutral");
        co_await engine::Seconds(0.5);

        const auto key = Hud().CallModalPopupWithName("UnlockKeyItemPopup", true).As<BFDPopup>();
        co_await engine::Until([key] { return key->OpenAnimationEnded(); });
        co_await engine::Seconds(1);
        key->CloseExternal();
        // The popup may be destroyed as it closes, so an empty handle counts as closed too.
        // Without that test the wait would call through a handle to nothing.
        co_await engine::Until([key] { return !key || key->CloseAnimationEnded(); });

        // The zone changes only once the popup is out of the way, and the step counts as finished
        // two seconds later.
        MirelGameManager::Instance()->ChangeZone(MirelGameManager::homeZone);
        co_await engine::Seconds(2);
        Finish();
    }

    DESCRIBED(TrainTutorialBlock);
};

DESCRIBE(TrainTutorialBlock, MirelTutorialBlock) {}

} // namespace trovelle
