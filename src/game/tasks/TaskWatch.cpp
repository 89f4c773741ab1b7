/*
 * Redirects taps on neighbours to a task's own conversation, and remembers which ones it
 * redirected so that it can undo them.
 */
#include "game/tasks/TaskWatch.hpp"

#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

bool TaskWatch::TakeOverTap(const std::string& neighborID, std::function<void()> talk, bool showBubble) {
    const auto neighbor = MirelGameManager::NeighborsManager()->GetNeighborController(neighborID);
    if (!neighbor) {
        return false;
    }
    // Giving back first keeps the neighbour in the list at most once and removes this watch's
    // earlier override before the new one is set.
    GiveBackTap(neighborID);
    Log::Info("OVERRIDE OBJECTIVE BY {}", neighborID);
    neighbor->OverrideInteraction({this, std::move(talk)}, showBubble);
    takenOver.push_back(neighbor);
    return true;
}

void TaskWatch::GiveBackTap(const std::string& neighborID) {
    const auto neighbor = MirelGameManager::NeighborsManager()->GetNeighborController(neighborID);
    if (neighbor && std::erase(takenOver, neighbor) > 0) {
        neighbor->ResetInteractionOf(this);
    }
}

void TaskWatch::GiveBackAllTaps() {
    // The list is emptied before the first reset, so a call that comes back here meanwhile finds
    // nothing to undo.
    for (const auto neighbor : std::exchange(takenOver, {})) {
        if (neighbor) {
            neighbor->ResetInteractionOf(this);
        }
    }
}

} // namespace trovelle
