/*
 * Plays one tutorial step as a coroutine: a close-up stage on the train, a modal popup that the
 * player fills in, then a farewell that ends across a transition. Play awaits these parts in turn,
 * so the activities switched off and the characters enlarged on the way are put back in
 * EndTutorialBlock, once the popup is gone. While Play waits, events of the popup and its field
 * start and stop a hint on that field.
 */
#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/house/places/ActivitiesManager.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"
#include "game/tutorials/opening/screens/TutorialIntroPopup.hpp"

namespace trovelle {
namespace {

/// The carriage is drawn much closer up than the town.
constexpr Vec3 closeUp{2.6f, 2.6f, 1};
// On the layer "Fore", either side of the carriage's wall.
constexpr int outsideOrder = 1;
constexpr int insideOrder = 3;
/// Wider than any screen, so that none of the page is dimmed while the name is asked for.
constexpr Vec2 nameWindow{2000, 2000};

} // namespace

/// The first step. On the train, the player fills in a travel document with a look and a name.
class StartTutorialBlock : public MirelTutorialBlock {
    Task<> Play() override {
        Log::Info("Start Tutorial Blcok");
        QoAnalytics::SendTutorialEvent("Tutorial_Start");
        co_await Initialised();
        StartTutorial();
        co_await engine::Seconds(4);
        co_await StarInitialDialog();
        co_await EndTutorialBlock();
    }

    void StartTutorial() {
        trainWindow->SetActive(true);
        SetStage();
        // A tween still running on this node could overwrite the scale set below.
        engine::Tween::CancelAll(Mirel()->GetNode());
        Mirel()->SetSorting("Fore", outsideOrder);
        // Mirel is drawn at nine tenths of the avatar's size: 2.34 against 2.6 across.
        Mirel()->GetNode().SetLocalScale(closeUp * 0.9f);
        Mirel()->activityController()->SetAnimation("wave-intermittent");
        Avatar()->SetSorting("Fore", insideOrder);
        Avatar()->GetNode().SetLocalScale(closeUp);
    }

    Task<> StarInitialDialog() {
        ActivitiesManager::Instance()->SetActive(false);
        const auto screen = Hud().CallModalPopupWithName("TutorialIntroPopup", true).As<TutorialIntroPopup>();
        const auto field = screen->FirtsField();
        // Subscribed before the first wait, so that a name step reached during it is not missed.
        // The handlers hold their own copy of the field's handle.
        screen->onShowNameStep.Add(this, [=, this] { OnShowNameStep(*field); });
        screen->onBackNameStep.Add(this, [=, this] { StopHint(*field); });
        field->onSelect.Add(this, [=, this](const std::string&) { StopHint(*field); });
        co_await AskToTap(Hand::Select, screen->MainButton());
        QoAnalytics::SendTutorialEvent("Tutorial_Passport_Tap");

        // Ends when the popup is hidden or gone; the handle is tested first, so that IsShown is
        // not called through an empty one.
        co_await engine::While([screen] { return screen && screen->IsShown(); });
        tutorialController->TurnOffHand();
        QoAnalytics::SendTutorialEvent("Tutorial_Character_Dressing");
    }

    void OnShowNameStep(engine::TextField& field) {
        // A player who comes back to this step with a name already typed gets no hint.
        if (field.GetText().empty()) {
            tutorialController->PointAt(Hand::Select, field.GetNode(), nameWindow);
            // The pulse has no end of its own and runs until StopHint cancels it.
            engine::Tween::Scale(field.GetNode(), Vec3(1.05f), 0.4f)
                .Eased(engine::Ease::InBack)
                .Loops(engine::Tween::forever, engine::LoopMode::PingPong);
        }
    }

    void StopHint(engine::TextField& field) {
        // Cancelling first matters: a live pulse could overwrite the reset, and a cancelled one
        // leaves the field at whatever size it had reached, such as 1.03.
        engine::Tween::CancelAll(field.GetNode());
        field.GetNode().SetLocalScale(Vec3(1));
        tutorialController->TurnOffHand();
    }

    Task<> EndTutorialBlock() {
        Log::Info("END Tutorial Block");
        ActivitiesManager::Instance()->SetActive(true);
        Avatar()->CharacterActivityController()->SetAnimation("emote_Happy");
        Mirel()->activityController()->SetAnimation("wave-intermittent");
        co_await engine::Seconds(4);
        Hud().DoTransition(false, false);
        co_await engine::Seconds(2);

        trainWindow->SetActive(false);
        // The close-up is undone between the two transitions, after the first has had two seconds
        // to run.
        Mirel()->GetNode().SetLocalScale(Vec3(1));
        Avatar()->GetNode().SetLocalScale(Vec3(1));
        Hud().DoTransition(true, false);
        Finish();
    }

    Ref<Node> trainWindow;

    DESCRIBED(StartTutorialBlock);
};

DESCRIBE(StartTutorialBlock, MirelTutorialBlock) {
    type.Field("trainWindow", &StartTutorialBlock::trainWindow).Required();
}

} // namespace trovelle
