/*
 * Provides the moves from which the opening steps are written as coroutines: talking, pointing a
 * hand and waiting for a tap, waiting for a reward, and placing the two characters. A trigger
 * clears the screen and spawns Play, which leads to Finish and so to the step's finish event. The
 * waiting helpers have to run one after another, because they share one hand and one flowchart.
 * Init must have supplied the controller before the first trigger.
 */
#include "game/tutorials/opening/MirelTutorialBlock.hpp"

#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Time.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/characters/CharacterActivityController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"

namespace trovelle {
namespace {

constexpr float atOnceSeconds = 0.0001f;
/// The avatar looks for its saved place in the first frames of a zone.
constexpr int settlingFrames = 3;

} // namespace

DESCRIBE(MirelTutorialBlock, TutorialBlockBase) {
    type.Field("flowchart", &MirelTutorialBlock::flowchart);
    type.Field("MirelID", &MirelTutorialBlock::MirelID).Required();
    type.Field("mirelPosition", &MirelTutorialBlock::mirelPosition).Required();
    type.Field("playerPosition", &MirelTutorialBlock::playerPosition).Required();
    type.Field("cameraPosition", &MirelTutorialBlock::cameraPosition).Required();
}

void MirelTutorialBlock::OnTrigger() {
    TutorialBlockBase::OnTrigger();
    HideHud();
    tutorialController->ShowCanvas(true);
    // The controller is shared by the steps, so a hand left showing has to go before Play starts.
    tutorialController->TurnOffHand();
    Spawn(Play());
}

void MirelTutorialBlock::Finish() {
    TutorialManager::Finish(Key());
}

Task<bool> MirelTutorialBlock::Initialised() {
    if (*MirelGameManager::ReadyInitialized) {
        co_return false;
    }
    // The flag is tested first, so Mirel is looked up only once the managers are ready. The lookup
    // must succeed too, because SetStage uses the result without a test for null.
    co_await engine::Until([this] { return *MirelGameManager::ReadyInitialized && Mirel(); });
    co_await engine::Frames(settlingFrames);
    co_return true;
}

Task<> MirelTutorialBlock::Talk(std::string block) {
    flowchart->ExecuteBlock(block);
    // Waits for the whole flowchart, so any other block still executing holds this up as well.
    co_await engine::While([this] { return flowchart->HasExecutingBlocks(); });
}

Task<> MirelTutorialBlock::AskToTap(Hand hand, Ref<engine::Button> button, std::optional<Vec2> window) {
    // Shared with the listener, which isn't removed here and may outlive this coroutine. Each call
    // has its own flag, so asking for the same button twice waits for a new tap.
    const auto tapped = std::make_shared<bool>(false);
    button->onClick.Add(this, [tapped] { *tapped = true; });
    tutorialController->PointAt(hand, button->GetNode(), window);
    co_await engine::Until([tapped] { return *tapped; });
    tutorialController->TurnOffHand();
}

Task<> MirelTutorialBlock::AskToTapOnHud(Ref<Node> button, Vec2 window) {
    button->SetActive(true);
    // HideHud has turned interaction off, so it is allowed only while this tap is awaited. The
    // button itself stays visible afterwards.
    Hud().EnableInteraction();
    co_await AskToTap(Hand::Down, button->GetComponent<engine::Button>(), window);
    Hud().DisableInteraction();
}

Task<> MirelTutorialBlock::AskToAccept(Ref<RewardPopup> popup, double patience, Hand hand, Vec2 window) {
    const auto isTaken = [popup] { return !popup || !popup->IsShown(); };
    // Called at time 100 with a patience of 5, this shows the hand at 105 unless the reward is
    // taken sooner. From then on the wait has no limit.
    const double deadline = engine::Time::Now() + patience;
    co_await engine::Until([=] { return isTaken() || engine::Time::Now() >= deadline; });
    if (!isTaken()) {
        tutorialController->PointAt(hand, popup->AcceptButton()->GetNode(), window);
        co_await engine::Until(isTaken);
        tutorialController->TurnOffHand();
    }
    // A reward screen gives the whole HUD back as it goes.
    ShowCounters();
}

Task<> MirelTutorialBlock::AskToTouch(Hand hand, Ref<Node> place, Vec2 window) {
    tutorialController->PointAt(hand, place, Vec2(0), window);
    // Held is also true for a finger that is still down, so without this pause the previous touch
    // could count as the answer.
    co_await engine::Seconds(0.15);
    co_await engine::Until([] { return engine::Input::Held(); });
    tutorialController->TurnOffHand();
}

Ref<UnlockedItemsMirelBFD> MirelTutorialBlock::OpenReward() {
    return Hud().CallModalPopupWithName("UnlockItemsMirelGiftBFP", false).As<UnlockedItemsMirelBFD>();
}

void MirelTutorialBlock::HideHud() {
    Hud().ToggleHud(false);
    Hud().DisableInteraction();
}

void MirelTutorialBlock::ShowCounters() {
    // Has to come first, as it switches the whole HUD off; the two counters are then switched on
    // again.
    HideHud();
    Hud().CurrencyUI()->SetActive(true);
    Hud().ExpUI()->SetActive(true);
}

void MirelTutorialBlock::LookAtStage(float seconds) const {
    // The lower bound keeps a duration of 0 from reaching the camera.
    Camera().Focus(cameraPosition->Position(), std::max(seconds, atOnceSeconds));
}

Ref<EditableRoom> MirelTutorialBlock::FirstRoom() {
    return MirelGameManager::DecorationManager()->RoomsInHouse().at(0);
}

Ref<NeighborInteractionController> MirelTutorialBlock::Mirel() const {
    return MirelGameManager::NeighborsManager()->GetNeighborController(MirelID);
}

Ref<PlayerAvatarDragController> MirelTutorialBlock::Avatar() {
    return MirelGameManager::UserCharactersManager()->PlayerAvatar();
}

void MirelTutorialBlock::SetStage() {
    // With Mirel's mark at x 2 and the player's at x 5, Mirel faces FrontRight and the avatar
    // FrontLeft. Equal values count as Mirel standing on the right.
    const bool mirelIsLeft = mirelPosition->Position().x < playerPosition->Position().x;
    // Comes before Stand, which so has the last word on place and facing.
    Mirel()->GenerateMainActivity();
    Stand(*Mirel(), mirelPosition->Position(), mirelIsLeft ? Facing::FrontRight : Facing::FrontLeft);
    Stand(*Avatar(), playerPosition->Position(), mirelIsLeft ? Facing::FrontLeft : Facing::FrontRight);
    LookAtStage();
}

void MirelTutorialBlock::Stand(CharacterDragingController& character, Vec2 feet, Facing facing) {
    character.PlaceOutdoors(feet);
    Turn(character, facing);
}

void MirelTutorialBlock::Turn(CharacterDragingController& character, Facing facing) {
    character.CharacterActivityController()->SetOrientation(facing);
}

Task<> MirelTutorialBlock::Jump(Ref<CharacterDragingController> character, Vec2 feet, float height,
                                float seconds) {
    // The animation moves the node, not the feet, so the offset is taken off: with toFeet at (0,
    // -1), feet at (3, 4) put the node at (3, 5). Its z is kept.
    const Vec3 end(feet - CharacterDragingController::toFeet, character->GetNode().Position().z);
    co_await character->CharacterActivityController()->SetAnimationJump(end, height, seconds, {}, false);
    // Settles the character on the same spot the way Stand does, once the animation has ended.
    character->PlaceOutdoors(feet);
}

} // namespace trovelle
