#include "game/tasks/notice/FavourWords.hpp"

#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle::favour_words {

// Its count or errand ("Change your clothes", "Place furniture: 0/3") was a goal of no one's, which the
// player learnt of only by tapping its giver. A kind that counts before the answer, such as the windfalls
// that lie ready, waits too until its count has moved: "Gather apples: 0/3" before anyone had asked, with no
// apple in sight, told the player neither who wanted them nor where they lay.
bool WaitsForAnswer(const NeighborTrackeableTask& task, const NeighborTaskBase& type) {
    return task.status == StatusTask::Received && !(type.CountsWhileOffered(task) && task.Current > 0);
}

// Only a count that goes on moving whatever the answer, such as the places visited, is true to show of a
// favour put off; its giver only chats until the next start of the day.
bool ShowsNothingWhilePutOff(const NeighborTrackeableTask& task, const NeighborTaskBase& type) {
    return task.status == StatusTask::Rejected && (task.HasReachedGoal() || !type.CountsWhileOffered(task));
}

std::string Offer(const NeighborTrackeableTask& task) {
    const auto giver = MirelGameManager::NeighborsManager()->GetNeighborData(task.NeighborID);
    return giver ? Localization::GetFormat("Task_Notify_Offer", giver->CharacterName()) : std::string();
}

} // namespace trovelle::favour_words
