#pragma once

#include "engine/flowchart/Command.hpp"
#include "engine/scene/Callback.hpp"

namespace engine {

/// A named list of commands that run one after another.
class Block final : public Object {
public:
    Block(Flowchart& flowchart, std::string name, std::string place, bool isOpen);

    /// The device's time when a block last started.
    static DateTime LastBlockExcecution();

    const std::string& Name() const { return name; }
    std::string DebugName() const override { return place; }
    Flowchart& GetFlowchart() const { return flowchart; }
    const std::vector<std::unique_ptr<Command>>& Commands() const { return commands; }
    /// Its script says that it may finish without ending the conversation.
    bool IsOpen() const { return isOpen; }
    int ExecutionCount() const { return executionCount; }
    bool IsExecuting() const { return executing; }
    const Command* ActiveCommand() const { return active; }

    /// Runs up to the first command that waits. False when it is running already.
    /// The callback is for when it has finished or was stopped.
    bool Execute(Callback<> onComplete = {});
    void Stop();
    /// Stops, and runs the other block in its place: whoever waited for this one now waits for that.
    void HandOverTo(Block& other);

    void Add(std::unique_ptr<Command> command, std::string commandPlace);
    /// The index at which a block goes on that comes to this one from the line above.
    int SkipUntakenBranches(int index) const;

private:
    friend class Command;
    friend class Condition;
    friend class Flowchart;

    void JumpTo(int index) { TryBranch(SkipUntakenBranches(index)); }
    void TryBranch(int index);
    void Enter(Command& command);
    void Interrupt();
    void Finish();

    Flowchart& flowchart;
    std::string name;
    std::string place;
    bool isOpen;
    std::vector<std::unique_ptr<Command>> commands;

    int executionCount = 0;
    bool executing = false;
    bool stepping = false;
    Command* active = nullptr;
    std::optional<int> next;
    Callback<> onComplete;
};

} // namespace engine
