/*
 * Runs favours in which several things, items or pets, are hidden at once and collected in
 * whatever order the player comes upon them. The shared template keeps its state in parallel lists
 * on the task's record: Hide puts out what Found does not list, and collecting an entry adds its
 * index to Found and its value to the progress. The two concrete tasks supply how a thing is
 * generated, how it is named in talk and which conversation block its find starts. Since the
 * record is read anew in each step, a change to it counts once WriteValue has put it back.
 */
#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "game/tasks/finds/SearchTask.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"

namespace trovelle {

/// Entry i of each list is about the i-th thing to find.
struct MultipleSearchData {
    // The argument is a position in the lists, not an item or pet id, so two entries with the same
    // id are still told apart.
    bool IsFound(int index) const { return std::ranges::count(Found, index) > 0; }

    std::vector<std::string> SpotID;
    /// Of inventory items or of pets; each kind saves them under its own name.
    std::vector<int> ids;
    std::vector<int> progressValue;
    std::vector<Vec3> SpawnPositions;
    /// Indices, so that nothing has to be found twice.
    std::vector<int> Found;
};

// The strings are the names under which the lists are stored, so a change here alters the format
// of both kinds of task. Only the name of the ids differs between them and is passed in.
template <class Description>
static void DescribeSearch(Description& type, const char* nameOfIds) {
    type.Field("SpotID", &MultipleSearchData::SpotID);
    type.Field(nameOfIds, &MultipleSearchData::ids);
    type.Field("progressValue", &MultipleSearchData::progressValue);
    type.Field("SpawnPositions", &MultipleSearchData::SpawnPositions);
    type.Field("Found", &MultipleSearchData::Found);
}

struct MultyMissingObjectsData : MultipleSearchData {
    DESCRIBED(MultyMissingObjectsData);
};

DESCRIBE(MultyMissingObjectsData) {
    DescribeSearch(type, "InventoriesID");
}

struct MultyMissingPetData : MultipleSearchData {
    DESCRIBED(MultyMissingPetData);
};

DESCRIBE(MultyMissingPetData) {
    DescribeSearch(type, "PetActivitiesID");
}

/// Several finds in plain sight, each at a spot of its own and with its own block of the conversation.
template <class Data>
class MultipleSearchTask : public SearchTask {
protected:
    virtual Ref<MissingObjectController> Generate(const TaskRecord& task, int id, Vec3 position,
                                                  const std::string& spotID) const = 0;
    virtual void Name(ZeltFlowchart& talk, int id) const = 0;
    virtual std::string BlockOf(int index) const = 0;

private:
    void OnCreateTask(TaskRecord task) override {
        const auto data = ReadValue<Data>(*task);
        // The goal is the sum of the values and not the number of things: values 1, 1 and 2 make a
        // goal of 4, though there are three finds.
        task->Goal = std::reduce(data.progressValue.begin(), data.progressValue.end());
    }

    void OnRejectedTask(TaskRecord task) override {
        SearchTask::OnRejectedTask(task);
        auto data = ReadValue<Data>(*task);
        // The base has just set the progress back to 0, so Found must be emptied with it.
        // Otherwise Hide would leave out the entries found before, and their share of the goal
        // could not be earned again.
        data.Found.clear();
        WriteValue(*task, data);
    }

    // The conversation hints at the first that is still missing.
    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        const auto data = ReadValue<Data>(task);
        for (int index = 0; index < std::ssize(data.ids); ++index) {
            // The first gap in list order decides: with Found holding 0 and 2, the talk is about
            // entry 1. When nothing is missing, no variable is set.
            if (!data.IsFound(index)) {
                Name(talk, data.ids[index]);
                NamePlace(talk, data.SpotID.at(index));
                return;
            }
        }
    }

    void Hide(const TaskRecord& task) override {
        auto data = ReadValue<Data>(*task);
        // Brings the list to the length of ids, so that the indexing below is valid. Points saved
        // earlier stay, and new entries start at the origin.
        data.SpawnPositions.resize(data.ids.size(), Vec3(0));
        for (int index = 0; index < std::ssize(data.ids); ++index) {
            if (data.IsFound(index)) {
                continue;
            }
            // SpotID and progressValue need an entry for each id, as at() throws on a shorter
            // list.
            const std::string& spotID = data.SpotID.at(index);
            // A reference, so the point taken goes into data and is stored by the WriteValue after
            // the loop.
            Vec3& position = data.SpawnPositions[index];
            position = TakePoint(spotID, position);
            // An entry whose object cannot be generated is passed over, and the others are still
            // hidden.
            if (const auto object = Generate(task, data.ids[index], position, spotID)) {
                // The index is captured by value, because the callback runs long after the loop
                // has moved on.
                object->onCollect.Add(Watch(task), [this, task, index] { OnCollect(task, index); });
                PutAway(*object, spotID);
            }
        }
        WriteValue(*task, data);
    }

    void OnCollect(const TaskRecord& task, int index) const {
        // Read afresh rather than handed over by Hide, since earlier finds have changed Found in
        // the meantime.
        auto data = ReadValue<Data>(*task);
        data.Found.push_back(index);
        WriteValue(*task, data);
        AddProgress(task, data.progressValue.at(index));
        if (task->HasReachedGoal()) {
            // Clears away whatever the manager still lists for this neighbour once the goal is
            // met.
            for (const auto left : HidingSpotsManager::Instance()->GetMissingObject(task->NeighborID)) {
                left->Withdraw();
            }
        }
        // Comes after the record and progress are updated, so that the conversation meets the new
        // state.
        BeginConversation(task, BlockOf(index));
    }
};

/// Several things that a neighbour has dropped about the zone.
class NeighborTask_MultyMissingObjects : public MultipleSearchTask<MultyMissingObjectsData> {
    Ref<MissingObjectController> Generate(const TaskRecord& task, int id, Vec3 position,
                                          const std::string& spotID) const override {
        // All items share this one activity, and the id decides which item it shows. For pets the
        // id itself is the activity.
        const auto object = GenerateMissingObject(task, MissingObjectActivityID);
        if (object) {
            object->SetMissingInventoryItem(id, task->NeighborID, position, spotID);
            // Shrunk to nothing first, so that the tween has a size to grow from.
            object->GetNode().SetLocalScale(Vec3(0));
            engine::Tween::Scale(object->GetNode(), Vec3(1), 1).Eased(engine::Ease::OutBounce);
        }
        return object;
    }

    void Name(ZeltFlowchart& talk, int id) const override { NameItem(talk, id); }
    std::string BlockOf(int index) const override { return fmt::format("Obj_Find_{}", index); }

    int MissingObjectActivityID = 0;

    DESCRIBED(NeighborTask_MultyMissingObjects);
};

DESCRIBE(NeighborTask_MultyMissingObjects, SearchTask) {
    type.Field("MissingObjectActivityID", &NeighborTask_MultyMissingObjects::MissingObjectActivityID)
        .Required();
}

/// Several pets that have wandered off.
class NeighborTask_MultipleMissingPet : public MultipleSearchTask<MultyMissingPetData> {
    Ref<MissingObjectController> Generate(const TaskRecord& task, int id, Vec3 position,
                                          const std::string& spotID) const override {
        const auto pet = GenerateMissingObject(task, id);
        if (pet) {
            pet->SetMissingPet(id, task->NeighborID, position, spotID);
        }
        return pet;
    }

    void Name(ZeltFlowchart& talk, int id) const override { NamePet(talk, id); }
    std::string BlockOf(int index) const override { return fmt::format("Pet_Find_{}", index); }

    DESCRIBED(NeighborTask_MultipleMissingPet);
};

DESCRIBE(NeighborTask_MultipleMissingPet, SearchTask) {}

} // namespace trovelle
