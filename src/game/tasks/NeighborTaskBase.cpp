/*
 * Holds what the kinds of task share: paying rewards, running the giver's conversation and
 * recording progress. Conversations run on a flowchart that the task manager prepares for the
 * record, and nothing is run when it gives none. Rewards pass through Payable on their way to
 * DelayedReward. Progress is written to the record, saved and then announced, in that order, so
 * listeners find it already saved.
 */
#include "game/tasks/NeighborTaskBase.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Count.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/render/Picture.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/dialogue/commands/EndConversation.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/rewardscreens/DelayedReward.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {
namespace {

constexpr float rewardPauseSeconds = 1;

// The single amount goes to coins or gems by its currency, and the other stays 0: 50 of
// SoftCurrency01 is 50 coins and no gems. An item text that is no number gives no item.
RewardPopup::Reward Payable(const NeighborTaskBase::Reward& reward) {
    const auto itemID = engine::ParseInt(reward.item);
    return {.coins = reward.currency == CurrencyType::SoftCurrency01 ? reward.amount : 0,
            .gems = reward.currency == CurrencyType::HardCurrency01 ? reward.amount : 0,
            .xp = reward.xp,
            .item = itemID ? InventoryDatabase::GetItemByID(*itemID) : nullptr};
}

} // namespace

DESCRIBE(NeighborTaskBase, DataAsset) {
    type.Field("ID", &NeighborTaskBase::ID).Required();
    type.Field("Type", &NeighborTaskBase::Type);
    type.Field("tracker", &NeighborTaskBase::tracker);
    type.Field("Xp", &NeighborTaskBase::Xp);
    type.Field("RewardAmount", &NeighborTaskBase::RewardAmount);
    type.Field("currencyType", &NeighborTaskBase::currencyType);
    type.Field("RewardInventory", &NeighborTaskBase::RewardInventory);
    type.Field("TaskIcon", &NeighborTaskBase::TaskIcon).Required();
    type.Field("cardTextKey", &NeighborTaskBase::cardTextKey).Names(engine::AssetKind::Text);
    type.Field("itemKeyword", &NeighborTaskBase::itemKeyword);
    type.Field("taskNotifyKey", &NeighborTaskBase::taskNotifyKey).Required().Names(engine::AssetKind::Text);
}

void NeighborTaskBase::Validate(engine::Problems& problems) const {
    // An empty text means no item and passes. One that is no number is looked up as id 0, so it is
    // reported unless an item has that id.
    const int item = engine::ParseInt(RewardInventory).value_or(0);
    if (!RewardInventory.empty() && !InventoryDatabase::GetItemByID(item)) {
        problems.Add("there is no inventory item {}", RewardInventory);
    }
}

std::string NeighborTaskBase::TaskNotifyKey() const {
    return Localization::Get(taskNotifyKey);
}

void NeighborTaskBase::OnCompleteTask(TaskRecord task, float rewardDelay) {
    if (task->behaviourType != BehaviourType::Story) {
        ShowRewardAfter(rewardDelay, AuthoredReward());
    }
}

Ref<TaskWatch> NeighborTaskBase::Watch(const TaskRecord& task) {
    return MirelGameManager::NeighborTaskManager()->WatchOf(*task);
}

Ref<NeighborInteractionController> NeighborTaskBase::Giver(const TaskRecord& task) {
    return MirelGameManager::NeighborsManager()->GetNeighborController(task->NeighborID);
}

bool NeighborTaskBase::RunBlock(const TaskRecord& task, std::string_view block) const {
    const auto talk = MirelGameManager::NeighborTaskManager()->PrepareFlowchart(*task);
    return talk && talk->ExecuteBlock(block);
}

void NeighborTaskBase::TalkTo(const std::string& neighborID, const TaskRecord& task,
                              std::string_view block) const {
    // The camera goes to the neighbour named here, who need not be the task's giver, while the
    // block still runs on the flowchart of the task. The controller is used unchecked, so that
    // neighbour must be in the zone.
    MirelGameManager::NeighborsManager()->GetNeighborController(neighborID)->FocusCamera();
    RunBlock(task, block);
}

void NeighborTaskBase::BeginConversation(const TaskRecord& task, std::string_view block) const {
    const auto talk = MirelGameManager::NeighborTaskManager()->PrepareFlowchart(*task);
    if (!talk) {
        return;
    }
    *NeighborInteractionController::isInteraction = true;
    MirelGameManager::MainHud()->HideAllButtons();
    MirelGameManager::MainHud()->DisableInteraction();
    // Undoes the whole set-up, whichever way the conversation finishes. It drops its subscription
    // first, so that the end of a later conversation does not run it again.
    const auto end = [talk] {
        EndConversation::onEndConversation->RemoveAll(talk);
        *NeighborInteractionController::isInteraction = false;
        MirelGameManager::MainHud()->ShowAllButtons();
        MirelGameManager::MainHud()->EnableInteraction();
    };
    // Subscribed before the block runs, so that a conversation which ends at once is still heard.
    EndConversation::onEndConversation->Add(talk, end);
    // A block that did not start has no end to wait for, and the HUD would stay hidden.
    if (!talk->ExecuteBlock(block)) {
        end();
    }
}

void NeighborTaskBase::NameItem(ZeltFlowchart& talk, int inventoryID) {
    const auto item = InventoryDatabase::GetItemByID(inventoryID);
    // An unknown id leaves both variables as they were.
    if (!item) {
        Log::Error("Fail to obtain Inventory item Data to missing object by ID {}", inventoryID);
        return;
    }
    talk.SetIntegerVariable("ItemID", inventoryID);
    talk.SetStringVariable("NameVar", Localization::Get(item->DataName()));
}

void NeighborTaskBase::AddProgress(const TaskRecord& task, int amount) {
    // The record is changed in place, and the save writes the manager's own list, so the new count
    // is kept only when the record is one of that list's.
    task->Current = engine::AddToCount(task->Current, amount, "a task's Current");
    MirelGameManager::NeighborTaskManager()->SaveProgress();
    NeighborTaskManager::onUpdateTask->Raise(task);
}

void NeighborTaskBase::ShowReward(const Reward& reward) {
    DelayedReward::Present(Payable(reward), {.xpAtOnce = true});
}

void NeighborTaskBase::ShowRewardAfter(float delay, Reward reward) {
    // The pause is added here, so callers pass only their own wait: 2 reaches DelayedReward as 3.
    DelayedReward::Present(Payable(reward), {.delay = delay + rewardPauseSeconds, .holdsTouches = true});
}

} // namespace trovelle
