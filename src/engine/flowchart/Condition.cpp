/*
 * Finds where branches end and sends the block into a branch or past it.
 */
#include "engine/flowchart/Condition.hpp"

#include "engine/Describe.hpp"
#include "engine/flowchart/Block.hpp"

namespace engine {

DESCRIBE(BranchCommand, Command) {}
DESCRIBE(Condition, BranchCommand) {}
DESCRIBE(ElseBranch, BranchCommand) {}
DESCRIBE(EndBranch, BranchCommand) {}

int BranchCommand::ChainEnd() const {
    if (!OpensBranch()) {
        return Index();
    }
    const auto& commands = ParentBlock().Commands();
    const bool isClosed = branchEnd < std::ssize(commands);
    // Follows the chain link by link: if at 0, else at 2, end at 4 gives 4.
    return isClosed ? static_cast<BranchCommand&>(*commands[branchEnd]).ChainEnd() : branchEnd;
}

void Condition::EvaluateAndContinue() {
    if (!IsExecuting()) {
        return;
    }
    if (EvaluateCondition() != isNegated) {
        Continue();
    } else if (IsExecuting()) {
        // The evaluation may have stopped the block, hence the second check. JumpTo would skip the
        // elif or else that is now due.
        ParentBlock().TryBranch(BranchEnd());
    }
}

} // namespace engine
