#pragma once

#include "engine/base/Guid.hpp"
#include "game/Common.hpp"
#include "game/tutorials/blocks/TutorialKeys.hpp"

namespace trovelle {

struct VariableRev;

NAMED_ENUM(TutorialBlockStateType, Triggered, Finished);

/// One step of the tutorial. Two saved flags take it from waiting to triggered to finished.
class TutorialBlock {
public:
    TutorialKeys Key() const { return key; }
    int Id() const { return static_cast<int>(key); }
    /// Its place in the list, from 1.
    int Order() const { return order; }
    TutorialKeys BlockFinishedForTrigger() const { return blockFinishedForTrigger; }

    bool Triggered() const { return GetState(TutorialBlockStateType::Triggered); }
    bool Finished() const { return GetState(TutorialBlockStateType::Finished); }
    bool GetState(TutorialBlockStateType state) const;
    /// Tells nobody.
    void SetState(TutorialBlockStateType state, bool value);

    bool CanTrigger() const;
    bool CanFinish() const { return Triggered() && !Finished(); }
    /// Whether it was triggered. It does not wait for a running step; TutorialManager::Trigger does.
    bool Trigger(const Callback<>& whenTriggered = {});
    bool Finish(bool force = false);

    void Initialize(int blockIndex) { order = blockIndex + 1; }
    VariableRev Declaration(TutorialBlockStateType state) const;

    Event<> onTrigger;
    Event<> onFinish;

private:
    std::string SaveKey(TutorialBlockStateType state) const;

    TutorialKeys key = TutorialKeys::None;
    TutorialKeys blockFinishedForTrigger = TutorialKeys::None;
    /// The GUID of the finished flag, for a step whose flag others know by it.
    engine::Guid finishedGuid;
    int order = 0;

    DESCRIBED(TutorialBlock);
};

} // namespace trovelle
