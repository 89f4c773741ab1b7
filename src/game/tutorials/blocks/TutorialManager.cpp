/*
 * Holds the tutorial's steps, loaded from a data asset, and finds them by key. The static methods
 * reach them through Instance, whose first call clears the running flags left by an earlier
 * session. Trigger puts a new step off while another is running.
 */
#include "game/tutorials/blocks/TutorialManager.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/VariableRev.hpp"

namespace trovelle {
namespace {

const DerivedVariables stepFlags(VarOwner::Tutorial, TutorialManager::Declarations);

TutorialManager& LoadAsset() {
    return *engine::Assets::Require<TutorialManager>("Others/TutorialManager");
}

} // namespace

DESCRIBE(TutorialManager, DataAsset) {
    type.Field("blocks", &TutorialManager::blocks);
}

void TutorialManager::OnLoaded() {
    for (int index = 0; TutorialBlock & block : blocks) {
        block.Initialize(index++);
    }
}

// Reads the asset without going through Instance, whose cleaning would use the very flags that are
// being declared here.
std::vector<VariableRev> TutorialManager::Declarations() {
    std::vector<VariableRev> flags;
    for (const TutorialBlock& block : LoadAsset().blocks) {
        flags.push_back(block.Declaration(TutorialBlockStateType::Triggered));
        flags.push_back(block.Declaration(TutorialBlockStateType::Finished));
    }
    return flags;
}

TutorialManager& TutorialManager::Instance() {
    TutorialManager& manager = LoadAsset();
    // The mark is set before the cleaning starts, so it runs only once for the loaded asset.
    if (!std::exchange(manager.inUse, true)) {
        manager.CleanAllNotTriggered();
    }
    return manager;
}

void TutorialManager::CleanAllNotTriggered() {
    for (TutorialBlock& block : blocks) {
        // A flag left set would make CanTrigger refuse the step, which could then never start
        // over.
        if (block.Triggered()) {
            block.SetState(TutorialBlockStateType::Triggered, false);
        }
    }
}

TutorialBlock& TutorialManager::Block(TutorialKeys key) {
    const auto found = std::ranges::find(Blocks(), key, &TutorialBlock::Key);
    if (found == Blocks().end()) {
        throw std::out_of_range("The tutorial has no step " + engine::EnumName(key));
    }
    return *found;
}

bool TutorialManager::Trigger(TutorialKeys key, Callback<> whenTriggered) {
    const auto running = std::ranges::find_if(Blocks(), &TutorialBlock::Triggered);
    if (running == Blocks().end()) {
        return Block(key).Trigger(whenTriggered);
    }
    // CanTrigger is asked again when the running step finishes. The result of that late attempt is
    // dropped, so only whenTriggered tells the caller that it worked.
    running->onFinish.Add(&Instance(), [key, whenTriggered] { Block(key).Trigger(whenTriggered); });
    return false;
}

void TutorialManager::Reset(TutorialKeys key) {
    // Both flags must go, since either one makes CanTrigger refuse. No event is raised.
    SetState(key, TutorialBlockStateType::Triggered, false);
    SetState(key, TutorialBlockStateType::Finished, false);
}

void TutorialManager::SetState(TutorialKeys key, TutorialBlockStateType state, bool value) {
    Block(key).SetState(state, value);
}

bool TutorialManager::AnyTriggered() {
    return std::ranges::any_of(Blocks(), &TutorialBlock::Triggered);
}

bool TutorialManager::AnyFinished() {
    return std::ranges::any_of(Blocks(), &TutorialBlock::Finished);
}

bool TutorialManager::AreAllStepsFinished() {
    return std::ranges::all_of(Blocks(), &TutorialBlock::Finished);
}

bool TutorialManager::CancelAnyTriggered() {
    TutorialBlock* lowest = nullptr;
    for (TutorialBlock& block : Blocks()) {
        // Compares keys, not places in the list: with Task (9570) and Buy (1019) both running, Buy
        // is put back and Task goes on. No onFinish is raised, so triggers waiting for that step
        // keep waiting.
        if (block.Triggered() && (!lowest || block.Key() < lowest->Key())) {
            lowest = &block;
        }
    }
    if (lowest) {
        lowest->SetState(TutorialBlockStateType::Triggered, false);
    }
    return lowest != nullptr;
}

} // namespace trovelle
