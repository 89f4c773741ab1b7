/*
 * Fills one task's card from its record and its task type. Setup stores both, has FindRequired
 * work out which item or pet is wanted, then picks one of three layouts by the record's state; the
 * layouts read what FindRequired left, so it must come first. The accepted layout starts from the
 * invitation and overwrites its button, picture and text where it has something better. Presses
 * lead on to the enclosing PhonePopup or, for a claim, to the task manager, while Update keeps the
 * countdown going.
 */
#include "game/tasks/phonecards/TaskCardManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/neighbours/roster/CharacterIds.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/roster/PetData.hpp"
#include "game/phone/PhonePopup.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/phonecards/RewardTaskTracker.hpp"

namespace trovelle {

DESCRIBE(TaskCardManager, Component) {
    type.Field("portrait", &TaskCardManager::portrait).Required();
    type.Field("fullName", &TaskCardManager::fullName).Required();
    type.Field("titleShape", &TaskCardManager::titleShape).Required();
    type.Field("acceptedTaskColor", &TaskCardManager::acceptedTaskColor);
    type.Field("taskTimer", &TaskCardManager::taskTimer).Required();
    type.Field("itemDisplay", &TaskCardManager::itemDisplay).Required();
    type.Field("talkBubble", &TaskCardManager::talkBubble).Required();
    type.Field("description", &TaskCardManager::description).Required();
    type.Field("reward", &TaskCardManager::reward).Required();
    type.Field("buttonDeliver", &TaskCardManager::buttonDeliver).Required();
    type.Field("buttonText", &TaskCardManager::buttonText).Required();
    type.Field("buttonClaim", &TaskCardManager::buttonClaim).Required();
    type.Method("Claim", &TaskCardManager::Claim);
}

// Reads ids from the record's JSON value, under the given key. One bare entry counts as a list of
// one, and both 7 and "7" give 7. Text that does not parse, a value that is no object or a missing
// key gives an empty list, and an entry that is no integer is skipped.
std::vector<int> TaskCardManager::GetRequiredItemsIds(const NeighborTrackeableTask& task,
                                                      std::string_view keyword) {
    const auto value = engine::Json::TryParse(task.Value);
    const engine::Json* member = value && value->IsObject() ? value->Find(keyword) : nullptr;
    if (!member) {
        return {};
    }
    std::vector<int> ids;
    for (const engine::Json& entry : member->IsArray() ? member->Items() : std::vector{*member}) {
        if (const auto id = engine::ParseInt(entry.IsText() ? entry.AsText() : entry.Dump())) {
            ids.push_back(*id);
        }
    }
    return ids;
}

void TaskCardManager::Setup(TaskRecord task) {
    taskTracked = task;
    taskSO = MirelGameManager::NeighborTaskManager()->GetTaskData(task->ID);
    neighborName = CharacterIdsExtensions::GetFirstName(task->NeighborID);
    GetNode().SetName("Card_" + neighborName);
    fullName->SetText(CharacterIdsExtensions::GetFullName(task->NeighborID));
    portrait->SetPicture(
        MirelGameManager::NeighborsManager()->GetNeighborData(task->NeighborID)->CharacterIcon());

    // Must run before the layouts, which read requiredItem and requiredPet.
    FindRequired();
    if (task->IsAccepted()) {
        ShowAccepted();
    } else if (task->status == StatusTask::Received) {
        ShowInvitation();
    } else {
        // Takes every state that is neither accepted nor received, finished favours included.
        ShowRejected();
    }
    // Fills in the countdown at once.
    Update();
}

void TaskCardManager::FindRequired() {
    const auto ids = GetRequiredItemsIds(*taskTracked, taskSO->itemKeyword);
    // Of several things to look for, the first that is still missing.
    const auto found = GetRequiredItemsIds(*taskTracked, "Found");
    int next = 0;
    // The entries of found are positions in ids, not ids themselves: with ids 12, 40, 7 and found
    // 0, the card shows 40. The search stops at the last position, so with everything found it
    // shows 7, and an empty list leaves next at 0.
    while (next + 1 < std::ssize(ids) && std::ranges::count(found, next) > 0) {
        ++next;
    }
    // An item named on the record itself wins over the list; with neither, the id is 0 and no pet
    // is looked up.
    const int id = taskTracked->RequestedItem != 0 || ids.empty() ? taskTracked->RequestedItem : ids[next];
    requiredItem = InventoryDatabase::GetItemByID(id);
    if (!requiredItem && id != 0) {
        requiredPet = MirelGameManager::NeighborsManager()->GetPetByID(std::to_string(id));
    }
}

std::string TaskCardManager::RequiredName() const {
    if (requiredItem) {
        return Localization::Get(requiredItem->DataName());
    }
    return requiredPet ? requiredPet->PetName() : taskSO->WhatIsWanted(*taskTracked);
}

// Counts down to the next day's tasks.
void TaskCardManager::Update() {
    const auto renewal = MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ReloadDate();
    // A renewal already past reads as 00:00 rather than a negative time.
    const auto left = std::max(TimerUtils::TimeUntil(renewal), engine::TimeSpan());
    const int hours = static_cast<int>(left.TotalHours());
    // The two figures change meaning in the last hour: 5 hours 7 minutes reads 05:07, and 59
    // minutes 30 seconds reads 59:30.
    taskTimer->SetText(hours > 0 ? fmt::format("{:02}:{:02}", hours, left.Minutes())
                                 : fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
}

void TaskCardManager::ShowInvitation() {
    itemDisplay->SetKeyItem(talkBubble);
    description->SetText(Localization::GetFormat("TaskTracker_message_CharacterVisit", neighborName));
    MakeVisitButton();
    ShowRewards();
}

void TaskCardManager::ShowAccepted() {
    titleShape->SetColor(acceptedTaskColor);
    // Lays down the visit button, text and rewards first; the steps below replace only what they
    // can better, and a story favour keeps them all.
    ShowInvitation();
    if (IsStory()) {
        return;
    }
    const bool hasSpare = requiredItem && requiredItem->GetAmount() > taskTracked->Goal;
    if (hasSpare && taskSO->tracker == NeighborTrackingTask::Deliver) {
        // Set before ShowProgress reads it, so the card shows a full count beside the deliver
        // button. This writes to the record itself, not to a copy.
        taskTracked->Current = taskTracked->Goal;
        MakeButton("TaskTracker_Button_Deliver", {this, [this] {
                                                      GetComponentInParent<PhonePopup>()->SetupDeliverItem(
                                                          *requiredItem, neighborName, taskTracked);
                                                  }});
    }
    ShowRequiredItem();
    ShowProgress();
}

void TaskCardManager::ShowRejected() {
    const bool isDone = taskTracked->HasReachedGoal();
    // A finished story is not claimed here: its card sends the player to visit the neighbour
    // instead.
    if (isDone && IsStory()) {
        ShowInvitation();
        return;
    }
    ShowRequiredItem();
    description->SetText(Localization::Get(isDone ? "TaskTracker_Finished" : "TaskTracker_Declined"));
    if (isDone) {
        buttonClaim->GetNode().SetActive(true);
        ShowRewards();
    }
}

void TaskCardManager::ShowRequiredItem() {
    if (!requiredItem) {
        itemDisplay->SetKeyItem(requiredPet ? requiredPet->PetIcon() : taskSO->TaskIcon);
    } else if (!itemDisplay->ShowItem(*requiredItem)) {
        itemDisplay->SetKeyItem(requiredItem->Icon());
    }
}

void TaskCardManager::ShowProgress() {
    // Without a text of its own, the card keeps the invitation's line.
    if (taskSO->cardTextKey.empty()) {
        return;
    }
    // Caps the count, so 5 gathered of 3 reads as 3 of 3.
    const int current = std::min(taskTracked->Current, taskTracked->Goal);
    description->SetText(Localization::GetFormat(taskSO->cardTextKey, RequiredName(), neighborName, current,
                                                 taskTracked->Goal));
}

void TaskCardManager::ShowRewards() {
    // A story's card leaves the reward as it is.
    if (!IsStory()) {
        reward->ShowRewards(taskSO->currencyType, taskSO->RewardAmount);
    }
}

void TaskCardManager::MakeVisitButton() {
    MakeButton("TaskTracker_Button_Visit", {this, [this] {
                                                GetComponentInParent<PhonePopup>()->SetupVisitPopup(
                                                    neighborName, taskTracked->NeighborID);
                                            }});
}

void TaskCardManager::MakeButton(std::string_view textKey, Callback<> onPress) {
    buttonDeliver->GetNode().SetActive(true);
    buttonText->SetText(Localization::Get(textKey));
    // The invitation's visit action may already be on this button. Without the removal, a press on
    // Deliver would open the visit as well.
    buttonDeliver->onClick.RemoveAll(this);
    buttonDeliver->onClick.Add(std::move(onPress));
}

void TaskCardManager::Claim() {
    // Hidden before the task is completed, so that the button is gone by the time anything reacts
    // to the completion.
    buttonClaim->GetNode().SetActive(false);
    MirelGameManager::NeighborTaskManager()->ComplateTask(taskTracked->ID, taskTracked->NeighborID, 0);
}

} // namespace trovelle
