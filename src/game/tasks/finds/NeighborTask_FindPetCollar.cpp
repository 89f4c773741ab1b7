/*
 * Turns the search for a single lost item into one where tapping the giver starts the "Init" talk
 * until the item is found. The tap is taken over on creation and again on resuming, and given back
 * on the find.
 */
#include "engine/Describe.hpp"
#include "game/tasks/finds/NeighborTask_MissingObject.hpp"

namespace trovelle {

/// A lost collar. Until it is found its owner only worries aloud; the find itself begins their conversation.
class NeighborTask_FindPetCollar : public NeighborTask_MissingObject {
    void OnCreateTask(TaskRecord task) override {
        NeighborTask_MissingObject::OnCreateTask(task);
        TakeOverGiver(task);
    }

    void OnResumeTask(TaskRecord task) override {
        NeighborTask_MissingObject::OnResumeTask(task);
        // After the find the tap has been given back, and taking it over again would return the
        // owner to the "Init" talk.
        if (!task->HasReachedGoal()) {
            TakeOverGiver(task);
        }
    }

    void TakeOverGiver(const TaskRecord& task) const {
        const auto talk = [this, task] { TalkTo(task->NeighborID, task, "Init"); };
        Watch(task)->TakeOverTap(task->NeighborID, talk, false);
    }

    void OnCollectMissingItem(const TaskRecord& task) override {
        // The base version is not called, so no banner appears here; the conversation takes its
        // place.
        AddProgress(task);
        Watch(task)->GiveBackTap(task->NeighborID);
        BeginConversation(task, "Pre_Intro");
    }

    DESCRIBED(NeighborTask_FindPetCollar);
};

DESCRIBE(NeighborTask_FindPetCollar, NeighborTask_MissingObject) {}

} // namespace trovelle
