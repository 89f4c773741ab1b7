/*
 * Puts yes-or-no questions over the phone, each popup holding one callback until it is answered. A
 * popup's Setup words the question and hands it with the callback to Ask, which shows the node.
 * Confirm hides the node and runs the callback; Cancel hides it and drops the callback.
 */
#include "game/tasks/phonecards/TaskConfirmations.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(TaskConfirmation, Component) {
    type.Field("descriptionText", &TaskConfirmation::descriptionText).Required();
    type.Method("Confirm", &TaskConfirmation::Confirm);
    type.Method("Cancel", &TaskConfirmation::Cancel);
}

DESCRIBE(VisitNeighborPopup, TaskConfirmation) {
    type.Field("titleText", &VisitNeighborPopup::titleText).Required();
}

DESCRIBE(DeliverItemPopup, TaskConfirmation) {
    type.Field("itemDisplay", &DeliverItemPopup::itemDisplay).Required();
}

void TaskConfirmation::Ask(const std::string& question, Callback<> onYes) {
    GetNode().SetActive(true);
    descriptionText->SetText(question);
    onConfirm = std::move(onYes);
}

void TaskConfirmation::Confirm() {
    // Copied out first, because Cancel clears the member. Hiding before answering also lets the
    // answer put a new question on this same popup; a Cancel after it would wipe that one.
    const Callback<> answer = onConfirm;
    Cancel();
    answer();
}

void TaskConfirmation::Cancel() {
    onConfirm = nullptr;
    GetNode().SetActive(false);
}

void VisitNeighborPopup::Setup(const std::string& name, Callback<> onVisit) {
    Ask(Localization::Get("TaskTracker_VisitPopupDescription"), std::move(onVisit));
    titleText->SetText(Localization::GetFormat("VisitPopup_Title_TrackerTask", name));
}

void DeliverItemPopup::Setup(const InventoryItemData& item, const std::string& neighborName,
                             Callback<> onDeliver) {
    const std::string itemName = Localization::Get(item.DataName());
    Ask(Localization::GetFormat("TaskTracker_DeliveryPopup", itemName, neighborName), std::move(onDeliver));
    // When ShowItem returns false, the item's icon is set as the picture instead.
    if (!itemDisplay->ShowItem(item)) {
        itemDisplay->SetKeyItem(item.Icon());
    }
}

} // namespace trovelle
