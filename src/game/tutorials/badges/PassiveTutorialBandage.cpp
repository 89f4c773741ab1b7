/*
 * Shows a badge until its tutorial id is marked as seen. Awake hides it, and once the wait in
 * Start is over, Watch checks it and subscribes to later changes. A click goes through SetSeen to
 * the manager's MarkSeen, whose event leads back to Check, which hides the badge.
 */
#include "engine/Describe.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/badges/PassiveTutorialManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

/// The badge on the button of a feature that the player has not looked at. None shows during the tutorial.
class PassiveTutorialBandage : public Component {
public:
    void SetSeen() {
        // Keeps later clicks from saving and raising the event again for an id already seen.
        if (!Store().HasSeen(tutorialId)) {
            PassiveTutorialManager::MarkSeen(tutorialId, true);
        }
    }

private:
    static PassiveTutorialManager& Store() {
        return *MirelGameManager::TutorialController()->PassiveTutorial();
    }

    void Awake() override {
        // With ignoreInteraction set, a click does not count as seeing the feature and the node
        // needs no Button; SetSeen has to be called some other way.
        if (!ignoreInteraction) {
            GetComponent<engine::Button>()->onClick.Add(this, &PassiveTutorialBandage::SetSeen);
        }
        badgage->SetActive(false);
    }

    void Start() override { MirelGameManager::WaitInitilized(0.5f, {this, &PassiveTutorialBandage::Watch}); }

    void Watch() {
        // The events only tell of later changes, so the present state is checked once here.
        Check();
        // The raised id is ignored: each badge looks up its own, so badges that share an id change
        // together.
        PassiveTutorialManager::onSeenBandage->Add(this, [this](const std::string&) { Check(); });
        MirelGameManager::TutorialController()->onFinishTutorial.Add(this, &PassiveTutorialBandage::Check);
    }

    void Check() {
        badgage->SetActive(MirelTutorialController::AllBlocksFinished() && !Store().HasSeen(tutorialId));
    }

    std::string tutorialId;
    bool ignoreInteraction = false;
    Ref<Node> badgage;

    DESCRIBED(PassiveTutorialBandage);
};

DESCRIBE(PassiveTutorialBandage, Component) {
    type.Field("tutorialId", &PassiveTutorialBandage::tutorialId).Required();
    type.Field("ignoreInteraction", &PassiveTutorialBandage::ignoreInteraction);
    type.Field("badgage", &PassiveTutorialBandage::badgage).Required();
    type.Method("SetSeen", &PassiveTutorialBandage::SetSeen);
}

} // namespace trovelle
