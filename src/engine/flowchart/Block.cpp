/*
 * Runs a block's commands in order, from Execute until Finish calls whoever waits. JumpTo picks
 * the next index and TryBranch loops over the commands, entering each through Enter; a command
 * moves the block on by calling Continue, which leads back to JumpTo. `active` is the command
 * being waited for, `next` the index still to be run, and `stepping` tells that the loop is
 * already on the stack.
 */
#include "engine/flowchart/Block.hpp"

#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/device/Clock.hpp"
#include "engine/flowchart/Condition.hpp"

namespace engine {
namespace {

// The count starts anew when a command continues after waiting, so a circle that pauses may go on
// for ever.
constexpr int mostStepsWithoutWaiting = 10'000;

Global<DateTime> lastBlockExcecution;

} // namespace

Block::Block(Flowchart& flowchart, std::string name, std::string place, bool isOpen)
    : flowchart(flowchart), name(std::move(name)), place(std::move(place)), isOpen(isOpen) {}

DateTime Block::LastBlockExcecution() {
    return *lastBlockExcecution;
}

void Block::Add(std::unique_ptr<Command> command, std::string commandPlace) {
    command->block = this;
    command->index = static_cast<int>(commands.size());
    command->place = std::move(commandPlace);
    commands.push_back(std::move(command));
}

// An empty block, or one whose commands do not wait, finishes before this returns, so the callback
// may have run by then.
bool Block::Execute(Callback<> whenComplete) {
    if (executing) {
        return false;
    }
    *lastBlockExcecution = Clock::Now();
    ++executionCount;
    executing = true;
    onComplete = std::move(whenComplete);
    JumpTo(0);
    return true;
}

void Block::Stop() {
    if (executing) {
        Interrupt();
        Finish();
    }
}

void Block::HandOverTo(Block& other) {
    // Taken away first, or Stop would tell the waiting party that all is done.
    const Callback<> waiting = std::exchange(onComplete, {});
    Stop();
    if (!other.Execute(waiting)) {
        Log::Warning("{}: the block \"{}\" is running already", place, other.name);
        waiting();
    }
}

void Block::Interrupt() {
    // `active` is cleared before the command hears of it, so a Continue from its clean-up does
    // nothing.
    if (Command* waiting = std::exchange(active, nullptr)) {
        waiting->StopRoutines(true);
        waiting->OnStopExecuting();
    }
}

int Block::SkipUntakenBranches(int index) const {
    const bool isInside = index < std::ssize(commands);
    const auto* branch = isInside ? dynamic_cast<BranchCommand*>(commands[index].get()) : nullptr;
    return branch && branch->ClosesBranch() ? branch->ChainEnd() : index;
}

// A command that continues inside its OnEnter only notes where to go, so a long block is a loop and not a
// deep recursion. That also serves a block that restarts itself.
void Block::TryBranch(int index) {
    active = nullptr;
    next = index;
    if (std::exchange(stepping, true)) {
        return;
    }
    for (int steps = 0; next; ++steps) {
        const int current = *std::exchange(next, std::nullopt);
        if (steps > mostStepsWithoutWaiting) {
            Log::Fault("{}: the block goes round in a circle", place);
            Finish();
        } else if (current >= std::ssize(commands)) {
            Finish();
        } else {
            Enter(*commands[current]);
        }
    }
    stepping = false;
}

// A command that fails must not leave the player in a conversation without an end.
void Block::Enter(Command& command) {
    active = &command;
    try {
        command.OnEnter();
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", command.place, error.what());
        command.Continue();
    }
}

// The state is cleared before the callback runs, so the callback may start this block again.
// Resetting `next` also ends the loop when a command stops its own block.
void Block::Finish() {
    executing = false;
    next.reset();
    Guarded(place, [this] { std::exchange(onComplete, {})(); });
}

} // namespace engine
