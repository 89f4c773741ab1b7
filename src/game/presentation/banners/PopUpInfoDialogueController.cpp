/*
 * Types queued lines into the label one by one and closes when the last has been tapped away. Both
 * ways of showing turn their text into a queue for Begin, which opens the banner and types the
 * first line. After that OnTap types the next line or, with none left, calls HidePopup, which runs
 * the close action and then raises onAccept. CompletesLine comes first in both cases, so a tap
 * during the typing only fills in the line.
 */
#include "game/presentation/banners/PopUpInfoDialogueController.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/text/Typewriter.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/roster/PetData.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr double doubleTapSeconds = 0.7;
constexpr auto tapSound = "sfx_screentap";

} // namespace

DESCRIBE(PopUpInfoDialogueController, PopUpInfoController) {
    type.Field("itemDisplay", &PopUpInfoDialogueController::itemDisplay).Required();
    type.Field("itemContainer", &PopUpInfoDialogueController::itemContainer).Required();
    type.Method("OnTap", &PopUpInfoDialogueController::OnTap);
}

void PopUpInfoDialogueController::ShowPopup(const std::string& text, Ref<engine::Picture> /*picture*/,
                                            Callback<> closeAction, bool /*autoHide*/, float /*seconds*/,
                                            bool useVerbalis) {
    Begin({ParseText(text, useVerbalis)}, std::move(closeAction));
}

void PopUpInfoDialogueController::ShowPopupQueue(const std::vector<std::string>& keys,
                                                 Ref<engine::Picture> /*picture*/, Callback<> closeAction) {
    std::deque<std::string> lines;
    for (const std::string& key : keys) {
        lines.push_back(ParseText(key, true));
    }
    Begin(std::move(lines), std::move(closeAction));
}

void PopUpInfoDialogueController::Begin(std::deque<std::string> lines, Callback<> closeAction) {
    SetActive(true);
    // While it is up, the new lines are dropped and their close action is never called.
    if (IsEnabled()) {
        return;
    }
    // SetUp empties the label, so it must come before the first line is typed.
    SetUp(true);
    onClose = std::move(closeAction);
    queueInformation = std::move(lines);
    TypeNextLine();
}

void PopUpInfoDialogueController::TypeNextLine() {
    if (!queueInformation.empty()) {
        textLabel->GetComponent<engine::Typewriter>()->ShowText(queueInformation.front());
        queueInformation.pop_front();
    }
}

void PopUpInfoDialogueController::OnTap() {
    // A line leaves the queue as its typing starts, so an empty queue means that the last one is
    // already on show.
    if (queueInformation.empty()) {
        HidePopup();
    } else if (!CompletesLine()) {
        TypeNextLine();
    }
}

// A tap at 10.0 s during the typing fills in the line and sets timeTap; one at 10.5 s is
// swallowed, and one at 10.8 s counts.
bool PopUpInfoDialogueController::CompletesLine() {
    const auto typewriter = textLabel->GetComponent<engine::Typewriter>();
    if (typewriter->IsShowing()) {
        typewriter->Skip();
        timeTap = engine::Time::Now();
        PlaySound(tapSound);
    }
    return engine::Time::Now() - timeTap <= doubleTapSeconds;
}

void PopUpInfoDialogueController::HidePopup() {
    if (!IsEnabled() || CompletesLine()) {
        return;
    }
    PlaySound(tapSound);
    SetUp(false);
    // Before the actions, which may well show it again.
    SetActive(false);
    // The action is taken out before it runs, so that one which shows the banner again can store a
    // new onClose without losing it.
    std::exchange(onClose, {})();
    onAccept.Raise();
}

void PopUpInfoDialogueController::ShowItem(int inventoryId) {
    const auto item = InventoryDatabase::GetItemByID(inventoryId);
    if (!item) {
        Log::Info("Fail to detect inventory with id {}", inventoryId);
        return;
    }
    itemContainer->SetActive(true);
    // An item that the display does not show by itself falls back to its plain icon.
    if (!itemDisplay->ShowItem(*item)) {
        itemDisplay->SetKeyItem(item->Icon());
    }
}

void PopUpInfoDialogueController::ShowPet(const std::string& petId) {
    const auto pet = MirelGameManager::NeighborsManager()->GetPetByID(petId);
    if (!pet) {
        Log::Info("Fail to Obtain Pet {}", petId);
        return;
    }
    itemContainer->SetActive(true);
    itemDisplay->SetKeyItem(pet->PetIcon());
}

} // namespace trovelle
