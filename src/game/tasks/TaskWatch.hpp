#pragma once

#include "game/tasks/records/NeighborTrackeableTask.hpp"

namespace trovelle {

class NeighborInteractionController;

/// Owns what one open task has hooked into the game. The manager ends it when the task is completed, refused,
/// replaced or resumed, and at a zone switch; its listeners and routines end with it.
///
///     Store::OnItemPurchased->Add(Watch(task), [task](int item) { ... });
class TaskWatch : public engine::Object {
public:
    /// A tap on that neighbour runs `talk` instead. False when the neighbour is not in this zone.
    bool TakeOverTap(const std::string& neighborID, std::function<void()> talk, bool showBubble);
    void GiveBackTap(const std::string& neighborID);
    void GiveBackAllTaps();

    /// For what the task has put into the world, to go with it.
    Event<> onEnd;

private:
    std::vector<Ref<NeighborInteractionController>> takenOver;
};

} // namespace trovelle
