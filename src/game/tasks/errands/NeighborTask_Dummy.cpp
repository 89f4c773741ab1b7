#include "engine/Describe.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// A task that its conversation runs all alone.
class NeighborTask_Dummy : public NeighborTaskBase {
    void OnCompleteTask(TaskRecord task, float /*rewardDelay*/) override {
        NeighborTaskBase::OnCompleteTask(task, 0);
    }

    DESCRIBED(NeighborTask_Dummy);
};

DESCRIBE(NeighborTask_Dummy, NeighborTaskBase) {}

} // namespace trovelle
