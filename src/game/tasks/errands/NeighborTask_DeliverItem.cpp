/*
 * Draws an object and a recipient at creation and stores both in the record's Value, from which
 * the conversation and the hand-over later read them. Once the errand is accepted, the recipient's
 * tap is taken over until it is used or the goal is reached. The hand-over itself adds no progress
 * here; it only starts the block that follows.
 */
#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// What may be delivered and to whom, and what was drawn.
struct DeliverObjectData {
    std::vector<std::string> RandomObjects;
    std::vector<std::string> RandomNeighbors;
    std::string NeighborID;
    // An inventory id written as text. If it does not parse as a number, NameItem is given 0.
    std::string DeliverObject;

    DESCRIBED(DeliverObjectData);
};

DESCRIBE(DeliverObjectData) {
    type.Field("RandomObjects", &DeliverObjectData::RandomObjects);
    type.Field("RandomNeighbors", &DeliverObjectData::RandomNeighbors);
    type.Field("NeighborID", &DeliverObjectData::NeighborID);
    type.Field("DeliverObject", &DeliverObjectData::DeliverObject);
}

/// Take something to another neighbour, whose tap then runs the giver's block "Deliver".
class NeighborTask_DeliverItem : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        auto data = ReadValue<DeliverObjectData>(*task);
        data.DeliverObject = engine::Random::Pick(data.RandomObjects);
        data.NeighborID = engine::Random::Pick(data.RandomNeighbors);
        WriteValue(*task, data);
    }

    void OnAcceptTask(TaskRecord task) override { AwaitHandOver(task); }
    void OnResumeTask(TaskRecord task) override { AwaitHandOver(task); }

    void OnUpdateTask(TaskRecord task) override {
        if (task->HasReachedGoal()) {
            // If the goal is reached without the recipient being tapped, the tap would otherwise
            // stay taken over.
            Watch(task)->GiveBackAllTaps();
        }
    }

    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        const auto data = ReadValue<DeliverObjectData>(task);
        NameItem(talk, engine::ParseInt(data.DeliverObject).value_or(0));
        const auto recipient = MirelGameManager::NeighborsManager()->GetNeighborData(data.NeighborID);
        if (!recipient) {
            Log::Error("Can not found neighbor to deliver By ID {}", data.NeighborID);
            // The item has been named by now, but both neighbour variables stay unset.
            return;
        }
        talk.SetStringVariable("NeighborVar", recipient->CharacterName());
        talk.SetStringVariable("NeighborDeliverID", data.NeighborID);
    }

    void AwaitHandOver(const TaskRecord& task) {
        // A resumed errand may still be waiting for an answer or may already be delivered. Taking
        // the tap then would run "Deliver" too early or a second time.
        if (!task->IsAccepted() || task->HasReachedGoal()) {
            return;
        }
        const std::string recipient = ReadValue<DeliverObjectData>(*task).NeighborID;
        const auto handOver = [this, task, recipient] {
            // The taps go back before the talk starts, so the next tap on the recipient is an
            // ordinary one. If the goal is still unmet when the errand is resumed, AwaitHandOver
            // takes the tap again.
            Watch(task)->GiveBackAllTaps();
            TalkTo(recipient, task, "Deliver");
        };
        Watch(task)->TakeOverTap(recipient, handOver, true);
    }

    DESCRIBED(NeighborTask_DeliverItem);
};

DESCRIBE(NeighborTask_DeliverItem, NeighborTaskBase) {}

} // namespace trovelle
