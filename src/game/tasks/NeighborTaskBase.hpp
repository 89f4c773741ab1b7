#pragma once

#include "engine/base/Record.hpp"
#include "game/economy/currency/CurrencyType.hpp"
#include "game/tasks/TaskWatch.hpp"

namespace engine {
class Picture;
} // namespace engine

namespace trovelle {

class NeighborInteractionController;
class ZeltFlowchart;

NAMED_ENUM(TaskType, Random, Story);
/// How a task's card lets the player finish it.
NAMED_ENUM(NeighborTrackingTask, Visit, Deliver);

/// One kind of task: its reward, its notice, and what happens at each step of a record's life. An asset joins
/// by lying under "Tasks/". It serves every neighbour, so it keeps no state: that belongs in the record's
/// Value, or with the task's Watch.
class NeighborTaskBase : public DataAsset {
public:
    /// What the reward screen pays.
    struct Reward {
        int xp = 0;
        int amount = 0;
        CurrencyType currency = CurrencyType::SoftCurrency01;
        /// An inventory id, or empty.
        std::string item = {};
    };

    std::string Key() const { return std::string(engine::EnumName(ID)); }
    std::string TaskNotifyKey() const;

    // The giver is in the zone for these.
    virtual void OnCreateTask(TaskRecord /*task*/) {}
    virtual void OnAcceptTask(TaskRecord /*task*/) {}
    virtual void OnRejectedTask(TaskRecord /*task*/) {}
    virtual void OnResumeTask(TaskRecord /*task*/) {}
    /// A conversation has added to its progress.
    virtual void OnUpdateTask(TaskRecord /*task*/) {}
    /// Writes the variables of the task's conversation, before each one with the giver.
    virtual void FillFlowchart(const NeighborTrackeableTask& /*task*/, ZeltFlowchart& /*talk*/) const {}
    /// What its card names, when that is no item nor pet of the record's Value.
    virtual std::string WhatIsWanted(const NeighborTrackeableTask& /*task*/) const { return ""; }

    /// Subscribes the task's Watch to the events that make progress. It runs in every zone, with or without
    /// the giver, for as long as the task is not completed.
    virtual void Listen(TaskRecord /*task*/) {}
    virtual bool CanComplete(const NeighborTrackeableTask& task) const { return task.HasReachedGoal(); }
    /// Whether its count moves while the favour is only offered, or put off: most count from the moment it is
    /// taken on.
    virtual bool CountsWhileOffered(const NeighborTrackeableTask& /*task*/) const { return false; }
    /// Shows the reward, unless the task is part of a story.
    virtual void OnCompleteTask(TaskRecord task, float rewardDelay);

    void Validate(engine::Problems& problems) const override;

    NeighborTaskID ID = NeighborTaskID::dummy;
    TaskType Type = TaskType::Random;
    NeighborTrackingTask tracker = NeighborTrackingTask::Visit;
    int Xp = 0;
    int RewardAmount = 0;
    CurrencyType currencyType = CurrencyType::SoftCurrency01;
    std::string RewardInventory;
    Ref<engine::Picture> TaskIcon;
    /// The text of its card: {0} is the item's name, {1} the giver's, {2} the progress and {3} the goal.
    std::string cardTextKey;
    /// The member of a record's Value that holds the id, or ids, of what the card shows.
    std::string itemKeyword;

protected:
    static Ref<TaskWatch> Watch(const TaskRecord& task);
    /// Empty in another zone.
    static Ref<NeighborInteractionController> Giver(const TaskRecord& task);
    /// Runs a block of the giver's conversation for this task. False when the giver is not here.
    bool RunBlock(const TaskRecord& task, std::string_view block) const;
    /// The same, with the camera on the neighbour who was tapped.
    void TalkTo(const std::string& neighborID, const TaskRecord& task, std::string_view block) const;
    /// The same, when no neighbour was tapped: it puts the HUD away until the conversation ends.
    void BeginConversation(const TaskRecord& task, std::string_view block) const;
    /// Writes "ItemID", and the item's name into "NameVar".
    static void NameItem(ZeltFlowchart& talk, int inventoryID);
    /// Saves, and tells the notice.
    static void AddProgress(const TaskRecord& task, int amount = 1);

    template <class Data>
    static Data ReadValue(const NeighborTrackeableTask& task) {
        return engine::TryFromJson<Data>(task.Value).value_or(Data{});
    }
    template <class Data>
    static void WriteValue(NeighborTrackeableTask& task, const Data& data) {
        task.Value = engine::ToJson(data);
    }
    /// Makes progress unless a list in the record's Value already has the entry, and adds it there.
    template <class Data, class Entry>
    static void CountOnce(const TaskRecord& task, std::vector<Entry> Data::* counted, const Entry& entry,
                          int amount = 1) {
        auto data = ReadValue<Data>(*task);
        if (std::ranges::count(data.*counted, entry) == 0) {
            (data.*counted).push_back(entry);
            WriteValue(*task, data);
            AddProgress(task, amount);
        }
    }

    Reward AuthoredReward() const { return {Xp, RewardAmount, currencyType, RewardInventory}; }
    static void ShowReward(const Reward& reward);
    /// Touches are held off for the delay and one second more.
    static void ShowRewardAfter(float delay, Reward reward);

private:
    std::string taskNotifyKey;

    DESCRIBED(NeighborTaskBase);
};

} // namespace trovelle
