#pragma once

#include "game/tasks/records/NeighborTrackeableTask.hpp"

namespace trovelle {

class InventoryItemData;
class TaskCardManager;

/// The phone's list of open tasks, a card for each. It is built anew whenever it is shown.
class TaskTrackerManager : public Component {
public:
    void GetTasks();

    // The phone answers these with its two confirmations.

    /// With the neighbour's first name and id.
    Callback<const std::string&, const std::string&> onVisit;
    /// With the item, the neighbour's first name and the task.
    Callback<Ref<InventoryItemData>, const std::string&, TaskRecord> onDeliver;

private:
    void OnEnable() override { GetTasks(); }

    Ref<TaskCardManager> cardTemplate;
    Ref<Node> contentCards;
    Ref<Node> noTasks;

    std::vector<Ref<TaskCardManager>> cards;

    DESCRIBED(TaskTrackerManager);
};

} // namespace trovelle
