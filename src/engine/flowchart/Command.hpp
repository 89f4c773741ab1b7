#pragma once

#include "engine/flowchart/Variable.hpp"

namespace engine {

class Block;
class Flowchart;

/// One line of a flowchart's script. A described type that derives from it can be used in scripts by its
/// name. Its block waits from OnEnter until it calls Continue, which it may do at once, later or never.
class Command : public Object {
public:
    /// Where a command can take the conversation, so that validation can follow every path.
    struct Route {
        enum class Kind {
            /// To the next command, after running the blocks, if there are any.
            GoesOn,
            /// To one of the blocks, and never back.
            Leaves,
            /// To the next command, and to one of the blocks if the player chooses so.
            Offers,
        };

        Kind kind = Kind::GoesOn;
        std::vector<Ref<Block>> blocks = {};
    };

    Flowchart& GetFlowchart() const;
    Block& ParentBlock() const { return *block; }
    /// Whether its block is waiting for it.
    bool IsExecuting() const;
    virtual Route GetRoute() const { return {}; }
    /// Its script and line.
    std::string DebugName() const override { return place; }

    /// Lets the block go on. Does nothing if the block was stopped meanwhile.
    void Continue();

protected:
    virtual void OnEnter() { Continue(); }
    /// The block was stopped while it waited for this command. What the command spawned has been stopped too.
    virtual void OnStopExecuting() {}

    int Index() const { return index; }
    void ContinueAfter(float seconds);

private:
    friend class Block;

    Task<> WaitAndContinue(float seconds);

    Block* block = nullptr;
    int index = 0;
    std::string place;

    DESCRIBED(Command);
};

} // namespace engine
