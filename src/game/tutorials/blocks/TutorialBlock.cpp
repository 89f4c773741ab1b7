/*
 * Moves one tutorial step through its life and keeps its progress in two saved flags. Trigger and
 * Finish first check the flags, then write them, and only then raise the step's event, so
 * listeners already see the new state. The flags aren't held in the object: each query reads the
 * save through SaveKey.
 */
#include "game/tutorials/blocks/TutorialBlock.hpp"

#include "engine/Describe.hpp"
#include "engine/base/ValueCodecs.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"

namespace trovelle {
namespace {

constexpr const char* collection = "Tutorial";

} // namespace

DESCRIBE(TutorialBlock) {
    type.Field("key", &TutorialBlock::key).Required();
    type.Field("blockFinishedForTrigger", &TutorialBlock::blockFinishedForTrigger);
    type.Field("finishedGuid", &TutorialBlock::finishedGuid);
}

// Step 9289 uses "Triggered_9289" and "Finished_9289", so renaming a state or renumbering a step
// would lose sight of saved progress.
std::string TutorialBlock::SaveKey(TutorialBlockStateType state) const {
    return fmt::format("{}_{}", engine::EnumName(state), Id());
}

VariableRev TutorialBlock::Declaration(TutorialBlockStateType state) const {
    return NewVariableInfo(collection, SaveKey(state), false,
                           fmt::format("{} {}", engine::EnumName(state), Id()),
                           state == TutorialBlockStateType::Finished ? finishedGuid : engine::Guid());
}

bool TutorialBlock::GetState(TutorialBlockStateType state) const {
    return SaveManager::GetPersistentVariable<bool>({collection, SaveKey(state)});
}

void TutorialBlock::SetState(TutorialBlockStateType state, bool value) {
    SaveManager::SetPersistentVariable({collection, SaveKey(state)}, value);
}

bool TutorialBlock::CanTrigger() const {
    const bool mustWait =
        blockFinishedForTrigger != TutorialKeys::None && !TutorialManager::Finished(blockFinishedForTrigger);
    return !Triggered() && !Finished() && !mustWait;
}

bool TutorialBlock::Trigger(const Callback<>& whenTriggered) {
    if (!CanTrigger()) {
        return false;
    }
    SetState(TutorialBlockStateType::Triggered, true);
    whenTriggered();
    onTrigger.Raise();
    return true;
}

bool TutorialBlock::Finish(bool force) {
    // Forcing also finishes a step that was never triggered, and raises onFinish again for one
    // already finished.
    if (!force && !CanFinish()) {
        return false;
    }
    // Cleared before onFinish, whose listeners may trigger the next step at once;
    // TutorialManager::Trigger would otherwise find this one still running.
    SetState(TutorialBlockStateType::Triggered, false);
    SetState(TutorialBlockStateType::Finished, true);
    TutorialManager::UpdateLastFinishedBlock(*this);
    onFinish.Raise();
    return true;
}

} // namespace trovelle
