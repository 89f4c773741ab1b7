/*
 * Fills one card of the phone's task list from a task record. Setup stores the record, its type
 * and the owning tracker, works out the item asked for, and picks one of three looks by status.
 * The looks build on each other: an accepted card is first drawn as an invitation, and then its
 * text, picture and button may be replaced. Pressing a button leads to the tracker's callbacks or
 * to the NeighborTaskManager, using fields that Setup has filled, so Setup has to come first.
 */
#include "game/tasks/cards/TaskCardManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/Runtime/Enums/CharacterIds.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/neighbourhood/roster/NeighborData.hpp"
#include "game/neighbourhood/roster/NeighborsManager.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/LocalizedTimers.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/cards/RewardTaskTracker.hpp"
#include "game/tasks/cards/TaskTrackerManager.hpp"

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

// Reads the ids under `keyword`, given as one value or as a list. With the keyword items,
// {"items": [12, "7"]} gives 12 and 7, and {"items": 5} gives 5. Text that is not a JSON object,
// or lacks the keyword, gives an empty list, and entries that ParseInt cannot read are left out.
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

void TaskCardManager::Setup(TaskRecord task, Ref<TaskTrackerManager> owner) {
    taskTracked = task;
    tracker = owner;
    taskSO = MirelGameManager::NeighborTaskManager()->GetTaskData(task->ID);
    neighborName = CharacterIdsExtensions::GetFirstName(task->NeighborID);
    GetNode().SetName("Card_" + neighborName);
    fullName->SetText(CharacterIdsExtensions::GetFullName(task->NeighborID));
    portrait->SetPicture(
        MirelGameManager::NeighborsManager()->GetNeighborData(task->NeighborID)->CharacterIcon());

    const auto ids = GetRequiredItemsIds(*task, taskSO->itemKeyword);
    // An item set on the record wins over the ids in its value. With a RequestedItem of 0 and the
    // ids 12 and 7, the card shows item 12. Without ids the lookup uses RequestedItem even when it
    // is 0, which keeps front() away from an empty list; the methods below allow for a null
    // requiredItem.
    const bool isRequested = task->RequestedItem != 0 || ids.empty();
    requiredItem = InventoryDatabase::GetItemByID(isRequested ? task->RequestedItem : ids.front());
    if (task->IsAccepted()) {
        ShowAccepted();
    } else if (task->status == StatusTask::Received) {
        ShowInvitation();
    } else {
        ShowRejected();
    }
    Update();
}

// Counts down to the next day's tasks.
void TaskCardManager::Update() {
    const auto renewal = MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ReloadDate();
    // A date already past counts as zero time left. TotalHours does not wrap at a day, so 26 hours
    // and 5 minutes show as 26:05. Under an hour the same two places hold minutes and seconds.
    const auto left = std::max(TimerUtils::TimeUntil(renewal), engine::TimeSpan());
    const int hours = static_cast<int>(left.TotalHours());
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
    ShowInvitation();
    if (IsStory()) {
        return;
    }
    // The amount has to exceed the goal: with a Goal of 1, the player must own 2 before delivery
    // is offered.
    const bool hasSpare = requiredItem && requiredItem->GetAmount() > taskTracked->Goal;
    if (hasSpare && taskSO->tracker == NeighborTrackingTask::Deliver) {
        // Written straight into the shared record, without a save or an onUpdateTask here. It
        // comes before ShowProgress so that the card already shows the full count.
        taskTracked->Current = taskTracked->Goal;
        MakeButton("TaskTracker_Button_Deliver",
                   {this, [this] { tracker->onDeliver(requiredItem, neighborName, taskTracked); }});
    }
    ShowRequiredItem();
    ShowProgress();
}

void TaskCardManager::ShowRejected() {
    // Also reached by statuses other than Rejected, so the goal decides the look. A finished story
    // invites the player to visit, another finished task offers its reward, and an unfinished one
    // reads as declined.
    const bool isDone = taskTracked->HasReachedGoal();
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
    // The picture falls back in steps: the type's own icon when there is no item, and the item's
    // icon when ShowItem returns false.
    if (!requiredItem) {
        itemDisplay->SetKeyItem(taskSO->TaskIcon);
    } else if (!itemDisplay->ShowItem(*requiredItem)) {
        itemDisplay->SetKeyItem(requiredItem->Icon());
    }
}

void TaskCardManager::ShowProgress() {
    // Without a text key, the invitation's message set earlier by ShowAccepted stays.
    if (taskSO->cardTextKey.empty()) {
        return;
    }
    const std::string itemName = requiredItem ? Localization::Get(requiredItem->DataName()) : "";
    // Progress past the goal is capped for display only: 5 of 3 shows as 3 of 3.
    const int current = std::min(taskTracked->Current, taskTracked->Goal);
    description->SetText(
        Localization::GetFormat(taskSO->cardTextKey, itemName, neighborName, current, taskTracked->Goal));
}

void TaskCardManager::ShowRewards() {
    if (!IsStory()) {
        reward->ShowRewards(taskSO->currencyType, taskSO->RewardAmount);
    }
}

void TaskCardManager::MakeVisitButton() {
    MakeButton("TaskTracker_Button_Visit",
               {this, [this] { tracker->onVisit(neighborName, taskTracked->NeighborID); }});
}

void TaskCardManager::MakeButton(std::string_view textKey, Callback<> onPress) {
    buttonDeliver->GetNode().SetActive(true);
    buttonText->SetText(Localization::Get(textKey));
    // An accepted card can come through here twice, first for the visit and then for the delivery.
    // Without the removal, one press would do both.
    buttonDeliver->onClick.RemoveAll(this);
    buttonDeliver->onClick.Add(std::move(onPress));
}

void TaskCardManager::Claim() {
    // The button goes before the task is completed, so it cannot be pressed again meanwhile.
    buttonClaim->GetNode().SetActive(false);
    MirelGameManager::NeighborTaskManager()->ComplateTask(taskTracked->ID, taskTracked->NeighborID, 0);
}

} // namespace trovelle
