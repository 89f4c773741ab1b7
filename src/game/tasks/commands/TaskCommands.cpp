/*
 * Lets a conversation test and change a neighbour's task. All classes but CompareTaskStatus build
 * on AboutTask, which reads the two ids from the conversation, where
 * NeighborTaskManager::PrepareFlowchart writes such variables. The ids are read when a line runs
 * and no record is kept between lines, so a replaced task is noticed. Commands about a task call
 * Continue even when there is no such task, so the conversation does not stall. CompareTaskStatus
 * moves to another block instead.
 */
#include "engine/Describe.hpp"
#include "engine/base/Count.hpp"
#include "engine/flowchart/Block.hpp"
#include "engine/flowchart/Condition.hpp"
#include "engine/flowchart/Variable.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {
namespace {

Ref<NeighborTaskManager> Tasks() {
    return MirelGameManager::NeighborTaskManager();
}

/// A line of a conversation that is about one task of one neighbour.
template <class Base>
class AboutTask : public Base {
protected:
    // The two sources are private to this base, so each derived class calls this from its own
    // DESCRIBE to register them. A class that left it out would have no address to read.
    template <class Description>
    static void DescribeAddress(Description& type) {
        type.Field("variableNeighborID", &AboutTask::variableNeighborID);
        type.Field("variableTaskID", &AboutTask::variableTaskID);
    }

    std::string NeighborID() const { return variableNeighborID.Value(); }
    std::string TaskID() const { return variableTaskID.Value(); }

    /// Null, with a line in the log, when there is none.
    TaskRecord Record() const {
        // The type is checked too, so a command that gets a record may use GetTaskData without
        // testing it, as NeighborTask_UpdateTask does.
        const TaskRecord task = Tasks()->GetTrackerTask(TaskID(), NeighborID());
        if (!task || !Tasks()->GetTaskData(TaskID())) {
            Log::Error("Task with ID {} for Neighbor {} not found.", TaskID(), NeighborID());
            return nullptr;
        }
        return task;
    }

private:
    engine::TextSource variableNeighborID;
    engine::TextSource variableTaskID;
};

} // namespace

/// Goes on in the first block for the value 1, in the second for 2, and otherwise in the default one.
class CompareTaskStatus : public engine::Command {
    void OnEnter() override {
        const int value = valueID.Value();
        Log::Info("Comparing value: {}", value);
        // There is no Continue here, because control leaves this block. Values such as 0 and 3 go
        // to the default block.
        ParentBlock().HandOverTo(value == 2 ? *blockToCall2 : value == 1 ? *blockToCall1 : *defaultBlock);
    }

    // Names the same three blocks that OnEnter chooses from; a branch added there belongs here
    // too.
    Route GetRoute() const override {
        return {Route::Kind::Leaves, {blockToCall1, blockToCall2, defaultBlock}};
    }

    engine::IntegerSource valueID;
    Ref<engine::Block> blockToCall1;
    Ref<engine::Block> blockToCall2;
    Ref<engine::Block> defaultBlock;

    DESCRIBED(CompareTaskStatus);
};

DESCRIBE(CompareTaskStatus, engine::Command) {
    type.Field("valueID", &CompareTaskStatus::valueID).Required();
    type.Field("blockToCall1", &CompareTaskStatus::blockToCall1).Required();
    type.Field("blockToCall2", &CompareTaskStatus::blockToCall2).Required();
    type.Field("defaultBlock", &CompareTaskStatus::defaultBlock).Required();
}

/// Whether the task has this status.
class NeighborGetTask_Status : public AboutTask<engine::Condition> {
    bool EvaluateCondition() override {
        const TaskRecord task = Record();
        // Without a record the answer is false whatever status is asked for. A test for Rejected
        // therefore fails when there is no task, whereas GetStatusTask would answer Rejected.
        return task && task->status == statusEval;
    }

    StatusTask statusEval = StatusTask::Received;

    DESCRIBED(NeighborGetTask_Status);
};

DESCRIBE(NeighborGetTask_Status, engine::Condition) {
    DescribeAddress(type);
    type.Field("statusEval", &NeighborGetTask_Status::statusEval).Required();
}

/// Whether the player has done what the task asks.
class NeighborTask_CanComplated : public AboutTask<engine::Condition> {
    // Goes to the manager without calling Record, so the answer for a task that does not exist is
    // left to canComplateTask.
    bool EvaluateCondition() override { return Tasks()->canComplateTask(TaskID(), NeighborID()); }

    DESCRIBED(NeighborTask_CanComplated);
};

DESCRIBE(NeighborTask_CanComplated, engine::Condition) {
    DescribeAddress(type);
}

/// Accepts, completes or refuses the task.
class NeighborTask_ChangeStatus : public AboutTask<engine::Command> {
    void OnEnter() override {
        // Any other status, including the default Received, changes nothing and the conversation
        // goes on. The manager's methods check the record themselves, so accepting an accepted
        // task a second time has no effect. The delay matters only for completion.
        if (status == StatusTask::Accepted) {
            Tasks()->AcceptTask(TaskID(), NeighborID());
        } else if (status == StatusTask::Completed) {
            Tasks()->ComplateTask(TaskID(), NeighborID(), delayGiveReward);
        } else if (status == StatusTask::Rejected) {
            Tasks()->RejectTask(TaskID(), NeighborID());
        }
        Continue();
    }

    StatusTask status = StatusTask::Received;
    float delayGiveReward = 0;

    DESCRIBED(NeighborTask_ChangeStatus);
};

DESCRIBE(NeighborTask_ChangeStatus, engine::Command) {
    DescribeAddress(type);
    type.Field("status", &NeighborTask_ChangeStatus::status).Required();
    type.Field("delayGiveReward", &NeighborTask_ChangeStatus::delayGiveReward);
}

/// Reads the task's progress into a variable.
class NeighborTask_CurrentStatus : public AboutTask<engine::Command> {
    void OnEnter() override {
        // Without a record the variable keeps its earlier value; it is not set to 0.
        if (const TaskRecord task = Record()) {
            valueID.SetValue(task->Current);
        }
        Continue();
    }

    engine::IntegerSource valueID;

    DESCRIBED(NeighborTask_CurrentStatus);
};

DESCRIBE(NeighborTask_CurrentStatus, engine::Command) {
    DescribeAddress(type);
    type.Field("valueID", &NeighborTask_CurrentStatus::valueID).Required();
}

/// Adds to the task's progress.
class NeighborTask_UpdateTask : public AboutTask<engine::Command> {
    void OnEnter() override {
        if (const TaskRecord task = Record()) {
            // The order matters: the type's hook sees the new progress, the save includes what the
            // hook changed in the record, and listeners are told last. This command does not set
            // the status itself, even when the goal is reached.
            task->Current = engine::AddToCount(task->Current, addCurrent, "a task's Current");
            Tasks()->GetTaskData(task->ID)->OnUpdateTask(task);
            Tasks()->SaveProgress();
            NeighborTaskManager::onUpdateTask->Raise(task);
        }
        Continue();
    }

    int addCurrent = 0;

    DESCRIBED(NeighborTask_UpdateTask);
};

DESCRIBE(NeighborTask_UpdateTask, engine::Command) {
    DescribeAddress(type);
    type.Field("addCurrent", &NeighborTask_UpdateTask::addCurrent).Required();
}

/// Replaces the task's own data.
class SetTaskValue : public AboutTask<engine::Command> {
    void OnEnter() override {
        if (const TaskRecord task = Record()) {
            // The whole value is replaced, not merged, so parts to be kept must be repeated in
            // newValue. For a task whose card looks up item ids, it has to be a JSON object with
            // the type's itemKeyword, or no ids are found. Neither OnUpdateTask nor onUpdateTask
            // is called here.
            task->Value = newValue;
            Tasks()->SaveProgress();
        }
        Continue();
    }

    std::string newValue;

    DESCRIBED(SetTaskValue);
};

DESCRIBE(SetTaskValue, engine::Command) {
    DescribeAddress(type);
    type.Field("newValue", &SetTaskValue::newValue).Required();
}

} // namespace trovelle
