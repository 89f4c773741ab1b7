#pragma once

#include <span>

#include "game/tutorials/blocks/TutorialBlock.hpp"

namespace trovelle {

/// The tutorial's steps, by key. A step that was running when the game ended starts again from its beginning.
class TutorialManager : public DataAsset {
public:
    static std::span<TutorialBlock> Blocks() { return Instance().blocks; }
    /// Throws for a key without a step.
    static TutorialBlock& Block(TutorialKeys key);

    /// While any step is running this gives false, and tries again when that step finishes.
    static bool Trigger(TutorialKeys key, Callback<> whenTriggered = {});
    static bool Finish(TutorialKeys key) { return Block(key).Finish(); }
    static bool ForceFinish(TutorialKeys key) { return Block(key).Finish(true); }
    static void Reset(TutorialKeys key);

    static bool Triggered(TutorialKeys key) { return Block(key).Triggered(); }
    static bool Finished(TutorialKeys key) { return Block(key).Finished(); }
    static bool CanTrigger(TutorialKeys key) { return Block(key).CanTrigger(); }
    static bool CanFinish(TutorialKeys key) { return Block(key).CanFinish(); }
    static bool GetState(TutorialKeys key, TutorialBlockStateType state) {
        return Block(key).GetState(state);
    }
    static void SetState(TutorialKeys key, TutorialBlockStateType state, bool value);

    static bool AnyTriggered();
    static bool AnyFinished();
    static bool AreAllStepsFinished();
    /// Puts the running step with the lowest key back to waiting; false when none is running.
    static bool CancelAnyTriggered();

    /// Null until one has finished in this run.
    static const TutorialBlock* LastFinishedBlock() { return Instance().lastFinishedBlock; }
    static void UpdateLastFinishedBlock(const TutorialBlock& block) { Instance().lastFinishedBlock = &block; }

    /// The two saved flags of every step.
    static std::vector<VariableRev> Declarations();

private:
    static TutorialManager& Instance();

    void OnLoaded() override;
    void CleanAllNotTriggered();

    std::vector<TutorialBlock> blocks;

    bool inUse = false;
    const TutorialBlock* lastFinishedBlock = nullptr;

    DESCRIBED(TutorialManager);
};

} // namespace trovelle
