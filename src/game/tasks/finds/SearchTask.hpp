#pragma once

#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

class DecoyNormal;
class EditableRoom;
class MissingObjectController;

/// What all tasks share in which the player looks for something. It is hidden when the task is accepted and
/// whenever the task is resumed, in whichever zone the giver is met, and goes with the task's Watch.
class SearchTask : public NeighborTaskBase {
public:
    void OnAcceptTask(TaskRecord task) override;
    void OnResumeTask(TaskRecord task) override;
    void OnRejectedTask(TaskRecord task) override { task->Current = 0; }

    /// Up to `desired` of the candidates, in their order, and first those that lie `distance` steps apart.
    static std::vector<Vec3i> ScatterHouseCells(const std::vector<Vec3i>& candidates, int desired,
                                                int distance);

protected:
    /// Puts what has yet to be found into the world. The record is saved afterwards.
    virtual void Hide(const TaskRecord& task) = 0;

    /// Empty when there is no such activity.
    static Ref<MissingObjectController> GenerateMissingObject(const TaskRecord& task, int activityID);
    /// Takes the saved point of a hiding spot, or another; the origin for the house.
    static Vec3 TakePoint(const std::string& spotID, Vec3 saved);
    /// Hangs it under its hiding spot, or stands it on a floor cell of the current room.
    static void PutAway(MissingObjectController& object, const std::string& spotID);
    static std::vector<Vec3i> RandomFloorCells(const EditableRoom& room, int count);

    static Ref<DecoyNormal> CreateDecoy(const TaskRecord& task, Ref<DecoyNormal> original, Vec3 position,
                                        Ref<engine::Picture> picture);
    /// One for each picture, each on a point of its own.
    static std::vector<Ref<DecoyNormal>> ScatterDecoys(const TaskRecord& task, Ref<DecoyNormal> original,
                                                       const std::string& spotID,
                                                       const std::vector<Ref<engine::Picture>>& pictures);

    static std::string GiverName(const TaskRecord& task);
    /// Writes the words for a hiding spot into "Where".
    static void NamePlace(ZeltFlowchart& talk, const std::string& spotID);
    /// Writes "ItemID", and the pet's name into "NameVar".
    static void NamePet(ZeltFlowchart& talk, int petID);

    DESCRIBED(SearchTask);
};

} // namespace trovelle
