/*
 * Ties a command to its block: Continue moves the block on only while this command is the active
 * one, so late or repeated calls have no effect.
 */
#include "engine/flowchart/Command.hpp"

#include "engine/Describe.hpp"
#include "engine/flowchart/Block.hpp"

namespace engine {

DESCRIBE(Command, Object) {}

Flowchart& Command::GetFlowchart() const {
    return block->GetFlowchart();
}

bool Command::IsExecuting() const {
    return block->ActiveCommand() == this;
}

void Command::Continue() {
    if (IsExecuting()) {
        block->JumpTo(index + 1);
    }
}

// Stopping the block stops this wait too.
void Command::ContinueAfter(float seconds) {
    Spawn(WaitAndContinue(seconds));
}

Task<> Command::WaitAndContinue(float seconds) {
    co_await Seconds(seconds);
    Continue();
}

} // namespace engine
