/*
 * Rebuilds the phone's cards from the tracked task records. GetTasks destroys the old cards, then
 * makes and sets up one for each record that GetsCard lets through. The node for an empty list
 * depends on the cards made, so it also shows when records exist but all were filtered out.
 */
#include "game/tasks/phonecards/TaskTrackerManager.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/phonecards/TaskCardManager.hpp"

namespace trovelle {
namespace {

bool GetsCard(const NeighborTrackeableTask& task) {
    const auto type = MirelGameManager::NeighborTaskManager()->GetTaskData(task.ID);
    // An ID without task data gives no card; that test comes first because the others read through
    // type.
    return type && type->ID != NeighborTaskID::dummy && type->ID != NeighborTaskID::ScavengerHunt &&
           task.IsOpen();
}

} // namespace

DESCRIBE(TaskTrackerManager, Component) {
    type.Field("cardTemplate", &TaskTrackerManager::cardTemplate).Required();
    type.Field("contentCards", &TaskTrackerManager::contentCards).Required();
    type.Field("noTasks", &TaskTrackerManager::noTasks).Required();
}

void TaskTrackerManager::GetTasks() {
    // The exchange leaves the member empty, so the cards pushed below are the only ones counted at
    // the end.
    for (const auto card : std::exchange(cards, {})) {
        card->GetNode().Destroy();
    }
    for (const TaskRecord& task : MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask) {
        if (GetsCard(*task)) {
            cards.push_back(engine::Instantiate(cardTemplate, contentCards));
            cards.back()->Setup(task);
        }
    }
    noTasks->SetActive(cards.empty());
}

} // namespace trovelle
