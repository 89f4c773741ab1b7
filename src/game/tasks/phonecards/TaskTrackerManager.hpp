#pragma once

#include "game/Common.hpp"

namespace trovelle {

class TaskCardManager;

/// The phone's list of open tasks, a card for each. It is built anew whenever it is shown.
class TaskTrackerManager : public Component {
public:
    void GetTasks();

private:
    void OnEnable() override { GetTasks(); }

    Ref<TaskCardManager> cardTemplate;
    Ref<Node> contentCards;
    Ref<Node> noTasks;

    std::vector<Ref<TaskCardManager>> cards;

    DESCRIBED(TaskTrackerManager);
};

} // namespace trovelle
