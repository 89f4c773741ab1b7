/*
 * Leads the player from spot to spot, with a single spot set up at a time. Hide sets up the spot
 * for the current progress, and its find comes back to OnFound, which either hides the next or
 * ends the hunt. The task's progress is thus the whole state of the chain, and a resumed hunt goes
 * on at the step it had reached.
 */
#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Picture.hpp"
#include "game/tasks/finds/SearchTask.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"
#include "game/tasks/hiding/ScavengerHuntSpot.hpp"
#include "game/tasks/hiding/ScavengerHuntSpotManager.hpp"

namespace trovelle {

/// A chain of clues, each shown as a picture of its place, with a treasure at the end.
class NeighborTask_ScavengerHunt : public SearchTask {
    // Range(2, 5) gives a goal of 2, 3 or 4 finds. With 3, there are two clues and then the
    // treasure.
    void OnCreateTask(TaskRecord task) override { task->Goal = engine::Random::Range(minClues, maxClues); }

    void Hide(const TaskRecord& task) override {
        const auto spots = ScavengerHuntSpotManager::Instance();
        // With a goal of 3, progress 0 and 1 lead to clue spots and progress 2 to the treasure.
        const bool isLast = task->Current == task->Goal - 1;
        const auto spot = isLast ? spots->GetTrasureSpot() : spots->GetHuntSpot();
        const Callback<> found(Watch(task), [this, task] { OnFound(task); });
        spot->SetupHuntClue(isLast ? BuryTreasure(task, spot->GetNode().Position(), found) : found);
        Watch(task)->onEnd.Add(spot, [spot] { spot->GetNode().Destroy(); });
        spots->CaptureCluePicture(*spot);
    }

    /// Gives what the spot above it does when it is tapped.
    Callback<> BuryTreasure(const TaskRecord& task, Vec3 position, Callback<> found) const {
        const auto treasure = GenerateMissingObject(task, missingObjectActivityID);
        // Falls back on the plain callback, so that tapping the last spot still counts as the
        // final find.
        if (!treasure) {
            return found;
        }
        treasure->SetGenericItem(task->NeighborID, position, trasureSprite);
        // The tap is to come through the spot, which calls Interaction by the callback returned
        // below; the find is counted when the treasure reports onCollect.
        treasure->SetInteractionState(false);
        treasure->onCollect.Add(std::move(found));
        return {treasure, &MissingObjectController::Interaction};
    }

    void OnFound(const TaskRecord& task) {
        // Must precede Hide, which chooses the next spot by the progress.
        AddProgress(task);
        if (task->HasReachedGoal()) {
            BeginConversation(task, "Complate");
        } else {
            // Hidden before the conversation begins, so that the picture of the new clue has been
            // asked for by then.
            Hide(task);
            BeginConversation(task, "Obj_FindClue");
        }
    }

    /// How many finds it takes, the treasure included; the greater bound is excluded.
    int minClues = 2;
    int maxClues = 5;
    int missingObjectActivityID = 0;
    Ref<engine::Picture> trasureSprite;

    DESCRIBED(NeighborTask_ScavengerHunt);
};

DESCRIBE(NeighborTask_ScavengerHunt, SearchTask) {
    type.Field("minClues", &NeighborTask_ScavengerHunt::minClues);
    type.Field("maxClues", &NeighborTask_ScavengerHunt::maxClues);
    type.Field("missingObjectActivityID", &NeighborTask_ScavengerHunt::missingObjectActivityID).Required();
    type.Field("trasureSprite", &NeighborTask_ScavengerHunt::trasureSprite).Required();
}

} // namespace trovelle
