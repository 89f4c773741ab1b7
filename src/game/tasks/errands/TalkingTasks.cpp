/*
 * Runs errands that are fulfilled by talking. Two of them take over neighbours' taps so that a tap
 * starts a block of the giver's conversation, and they must give those taps back once used. The
 * third leaves taps alone and listens for talks with anyone. What has been heard is kept in the
 * record, so a resumed errand waits only for what is left.
 */
#include <numeric>

#include "engine/Describe.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"

namespace trovelle {

/// Whom to talk to, what each talk is worth, and the positions of those who have been heard.
struct DialogueData {
    std::vector<std::string> Neighbors;
    // Runs parallel to Neighbors: entry 2 is what the talk with neighbour 2 is worth. It needs an
    // entry for each neighbour, as Hear reads it with at(), which throws when one is lacking.
    std::vector<int> Progress;
    // Holds positions in Neighbors, not ids, so reordering that list would change who counts as
    // heard.
    std::vector<int> Heard;

    DESCRIBED(DialogueData);
};

DESCRIBE(DialogueData) {
    type.Field("Neighbors", &DialogueData::Neighbors);
    type.Field("Progress", &DialogueData::Progress);
    type.Field("Heard", &DialogueData::Heard);
}

/// Hear each of a list of neighbours, whose taps run the giver's blocks "Dialogue_0" onwards.
class NeighborTask_MultyDialogue : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        const auto data = ReadValue<DialogueData>(*task);
        // The Goal is the sum of the worths, not the number of talks: 1, 1 and 2 give a Goal of 4.
        task->Goal = std::reduce(data.Progress.begin(), data.Progress.end());
    }

    void OnAcceptTask(TaskRecord task) override { AwaitTalks(task); }
    void OnResumeTask(TaskRecord task) override { AwaitTalks(task); }

    void AwaitTalks(const TaskRecord& task) {
        const auto data = ReadValue<DialogueData>(*task);
        for (int position = 0; position < std::ssize(data.Neighbors); ++position) {
            // Skips those already heard, so that resuming does not offer their talk again.
            if (task->IsAccepted() && std::ranges::count(data.Heard, position) == 0) {
                Watch(task)->TakeOverTap(
                    data.Neighbors[position], [this, task, position] { Hear(task, position); }, true);
            }
        }
    }

    void Hear(const TaskRecord& task, int position) {
        const auto data = ReadValue<DialogueData>(*task);
        // Only this neighbour's tap is given back, as the others are still to be heard. Progress
        // is counted before the talk begins, so it stands even if the talk is broken off.
        Watch(task)->GiveBackTap(data.Neighbors[position]);
        CountOnce(task, &DialogueData::Heard, position, data.Progress.at(position));
        TalkTo(data.Neighbors[position], task, fmt::format("Dialogue_{}", position));
    }

    DESCRIBED(NeighborTask_MultyDialogue);
};

DESCRIBE(NeighborTask_MultyDialogue, NeighborTaskBase) {}

/// Hear the neighbour named in the record's Value, in the giver's block "FirstTalk", and only then the giver.
class NeighborTask_TalkToActive : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override { AwaitFirstTalk(task); }
    void OnResumeTask(TaskRecord task) override { AwaitFirstTalk(task); }

    void AwaitFirstTalk(const TaskRecord& task) {
        // A Current of 0 means that the first talk has not happened. There is no test for
        // acceptance, so the taps are taken from creation onwards.
        if (task->Current == 0) {
            // Until the other neighbour has been heard, tapping the giver runs "Init".
            Watch(task)->TakeOverTap(
                task->NeighborID, [this, task] { TalkTo(task->NeighborID, task, "Init"); }, false);
            Watch(task)->TakeOverTap(task->Value, [task] { FirstTalk(task); }, true);
        }
    }

    // Gives back both taps, then moves Current off 0 so that resuming does not take them again.
    // The progress stands even if no flowchart can be prepared.
    static void FirstTalk(const TaskRecord& task) {
        Watch(task)->GiveBackAllTaps();
        AddProgress(task);
        MirelGameManager::NeighborsManager()->GetNeighborController(task->Value)->FocusCamera();
        if (const auto talk = MirelGameManager::NeighborTaskManager()->PrepareFlowchart(*task)) {
            // Set after PrepareFlowchart, so that nothing written during preparation can replace
            // it.
            talk->SetStringVariable("NeighborID", task->Value);
            talk->ExecuteBlock("FirstTalk");
        }
    }

    DESCRIBED(NeighborTask_TalkToActive);
};

DESCRIBE(NeighborTask_TalkToActive, NeighborTaskBase) {}

/// Talk to a number of neighbours other than the giver.
class NeighborTask_TalkWithNeighbors : public NeighborTaskBase {
public:
    struct NPCCounter {
        int counter = 1;
        std::vector<std::string> neighborsTalked;

        DESCRIBED(NPCCounter);
    };

private:
    void OnCreateTask(TaskRecord task) override { task->Goal = ReadValue<NPCCounter>(*task).counter; }

    void Listen(TaskRecord task) override {
        NeighborInteractionController::OnPlayerTalk->Add(Watch(task), [task](const std::string& id) {
            // The giver is left out, or talking about the errand itself would count towards it.
            // Talking twice to one neighbour and once to another makes two steps.
            if (task->IsAccepted() && id != task->NeighborID) {
                CountOnce(task, &NPCCounter::neighborsTalked, id);
            }
        });
    }

    DESCRIBED(NeighborTask_TalkWithNeighbors);
};

DESCRIBE(NeighborTask_TalkWithNeighbors::NPCCounter) {
    type.Field("counter", &NPCCounter::counter);
    type.Field("neighborsTalked", &NPCCounter::neighborsTalked);
}

DESCRIBE(NeighborTask_TalkWithNeighbors, NeighborTaskBase) {}

} // namespace trovelle
