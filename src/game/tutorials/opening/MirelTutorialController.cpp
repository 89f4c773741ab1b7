/*
 * Plays the opening tutorial as a chain of steps and keeps a copy of its completion in the
 * preferences. Awake collects the steps from the child nodes and listens for their finish; Start
 * skips those already finished and triggers the first one left. After that, each finish moves
 * Index on and triggers the next step, until the chain ends and the back button is allowed again.
 * Start relies on the chain that Awake has built.
 */
#include "game/tutorials/opening/MirelTutorialController.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/presentation/banners/HandMaskUI.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/badges/PassiveTutorialManager.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"
#include "game/tutorials/opening/MirelTutorialBlock.hpp"
#include "game/tutorials/opening/TapRelay.hpp"

namespace trovelle {
namespace {

const PersistentVariable<int> reportedLevel("System:Level");
/// Kept beside the save, and deleted with it when another save replaces it.
constexpr std::string_view publishedKey = "TutorialFinished";

/// A finished tutorial is never taken up again, so a step whose own mark was lost must count as done.
bool IsBehind(TutorialKeys step) {
    return TutorialManager::Finished(step) || MirelTutorialController::AllBlocksFinished();
}

} // namespace

DESCRIBE(MirelTutorialController, Component) {
    using Controller = MirelTutorialController;
    type.Field("hands", &Controller::hands).Required();
    type.Field("tutorialCanvas", &Controller::tutorialCanvas).Required();
    type.Field("background", &Controller::background).Required();
    type.Field("fullbackground", &Controller::fullbackground).Required();
    type.Field("tmpBackground", &Controller::tmpBackground).Required();
    type.Field("windowTaps", &Controller::windowTaps).Required();
    type.Field("overlayColor", &Controller::overlayColor);
    type.Field("particleTapVFX", &Controller::particleTapVFX).Required();
    type.Field("tutorialDecos", &Controller::tutorialDecos);
    // CallTutorialBlockFunction looks methods up by these strings, so flowcharts that use one
    // would no longer find it under a new name.
    type.Method("TurnOffHand", &Controller::TurnOffHand);
    type.Method("SetButtonFront", &Controller::SetButtonFront);
    type.Method("SetButtonBack", &Controller::SetButtonBack);
    type.Method("SetHandSecundary", &Controller::SetHandSecundary);
    type.Method("TurnOffAllBG", &Controller::TurnOffAllBG);
    type.Method("TurnOnSemiTransparentBG", &Controller::TurnOnSemiTransparentBG);
    type.Method("SetBackgroundColor", &Controller::SetBackgroundColor);
    type.Method("SetFullBackgroundColor", &Controller::SetFullBackgroundColor);
    type.Method("StartTapHandDialogs", &Controller::StartTapHandDialogs);
}

bool MirelTutorialController::AllBlocksFinished() {
    // The published copy stands in for a lost or damaged mark: playing the farewell again would take back the
    // experience earned since, give its gifts twice and lay the first room's floor anew.
    return TutorialManager::Finished(TutorialKeys::End) || engine::Preferences::GetInt(publishedKey) == 1;
}

bool MirelTutorialController::TrainFinished() {
    return IsBehind(TutorialKeys::Train);
}

bool MirelTutorialController::TaskFinished() {
    return IsBehind(TutorialKeys::Task);
}

bool MirelTutorialController::BuyFinished() {
    return IsBehind(TutorialKeys::Buy);
}

bool MirelTutorialController::RestorationFinished() {
    return IsBehind(TutorialKeys::RestorationTutorial);
}

Ref<PassiveTutorialManager> MirelTutorialController::PassiveTutorial() const {
    return GetComponent<PassiveTutorialManager>();
}

void MirelTutorialController::Awake() {
    for (const auto step : GetComponentsInChildren<MirelTutorialBlock>()) {
        // The order in which the child steps are found is the order of play; the numbers of the
        // keys have no part in it.
        chain.push_back(step->Key());
        // TriggerNext doesn't ask which step has finished, so the steps must finish in the order
        // of the chain, once each.
        step->Block().onFinish.Add(this, &MirelTutorialController::TriggerNext);
        step->Init(this);
    }
}

void MirelTutorialController::Start() {
    const bool finished = AllBlocksFinished();
    MirelGameManager::CameraController()->SetInteractable(finished);
    // The listener reports levels gained later, and the call after it the state as loaded. Both
    // come before the return below, so the copies are also kept up once the tutorial is finished.
    MirelGameManager::CurrencyController()->onLevelUp.Add(this, [] { PublishProgress(); });
    PublishProgress();
    ShowCanvas(!finished);
    if (finished) {
        return;
    }
    *PopupNavigationController::AllowBackButton = false;
    // Until Buy is finished, items left from an interrupted try are taken away, so its steps start
    // with an empty inventory. After that the items are the player's and must stay.
    if (!BuyFinished()) {
        CleanInventory();
    }
    // Both sound settings are put back to 1 at each start until the tutorial is finished, whatever
    // was stored.
    engine::Preferences::SetFloat("SFX", 1);
    engine::Preferences::SetFloat("MUSIC", 1);
    // With the first two steps finished, Index stops at the third. The loop ends within the chain
    // as long as End is part of it, because an End already finished would have led to the return
    // above.
    while (TutorialManager::Finished(chain.at(Index))) {
        ++Index;
    }
    TriggerCurrent();
}

void MirelTutorialController::TriggerCurrent() const {
    Log::Info("Tutorial trigger {}", engine::EnumName(chain[Index]));
    // Goes through the manager, so if another step is still running, this one is put off until
    // that finishes.
    TutorialManager::Trigger(chain[Index]);
}

void MirelTutorialController::TriggerNext() {
    // Runs inside the finished step's onFinish. Its Triggered flag is already cleared by then, so
    // the next step can start straight away.
    ++Index;
    Log::Info("{} {}", Index, chain.size());
    if (Index < chain.size()) {
        TriggerCurrent();
        return;
    }
    Log::Info("FINISH ALL TUTORIALS");
    *PopupNavigationController::AllowBackButton = true;
    // The last step's Finished flag was written before its event, so the copy is up to date before
    // the listeners of onFinishTutorial run.
    PublishProgress();
    onFinishTutorial.Raise();
}

void MirelTutorialController::CleanInventory() {
    for (const auto& decoration : DecorationItemsDatabase::GetAllItems()) {
        // Items with an amount of 0 are left alone, which avoids needless writes.
        if (const auto item = decoration->InventoryItemData(); item->GetAmount() > 0) {
            item->SetAmount(0);
        }
    }
}

// The splash and the backend read these copies, since they run before the game's managers exist.
void MirelTutorialController::PublishProgress() {
    // AllBlocksFinished reads this copy too, so once it is 1 it is written as 1 again, even if
    // End's own mark is gone.
    engine::Preferences::SetInt(publishedKey, AllBlocksFinished() ? 1 : 0);
    // Compared first, so a call that finds the same level doesn't write the variable again.
    if (const int level = MirelGameManager::CurrencyController()->Level(); reportedLevel.Value() != level) {
        reportedLevel.SetValue(level);
    }
}

} // namespace trovelle
