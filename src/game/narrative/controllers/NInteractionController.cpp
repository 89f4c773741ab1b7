/*
 * Turns a tap on an activity into a conversation. Each click is reported to analytics, and then
 * the flowchart starts if there is one, the press belongs to this node and no block has started a
 * moment ago. Starting from a named block first clears away what the previous conversation left
 * running.
 */
#include "game/narrative/controllers/NInteractionController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/dialogue/NarrativeAssets.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/narrative/controllers/NActivityController.hpp"

namespace trovelle {
namespace {

constexpr double secondsBetweenStarts = 0.4;

bool BlockHasJustStarted() {
    // A negative time, as after the clock has been set back, does not count as recent; otherwise
    // taps would be ignored until the clock caught up.
    const double elapsed = (engine::Clock::Now() - engine::Block::LastBlockExcecution()).TotalSeconds();
    return elapsed >= 0 && elapsed <= secondsBetweenStarts;
}

} // namespace

DESCRIBE(NInteractionController, NInteractionControllerBase) {}

void NInteractionController::OnPointerClick(engine::PointerEvent& event) {
    const int id = ActivityController()->Id();
    // The event goes out before the checks, so taps that start no conversation are counted too.
    FirebaseManager::SendEvents(
        "ActivityInteraction",
        {{"Name", Name()}, {"ActivityID", id}, {"Scene", NActivityData::SceneIdOf(id)}});
    if (flowchart && event.pointerPress == &GetNode() && !BlockHasJustStarted()) {
        CheckForPriorityRemove();
        CallFlowChartWithInitBlock();
    }
}

void NInteractionController::CallFlowChartWithStartingBlockName(std::string_view blockName) {
    if (!flowchart) {
        Log::Error("{} Activity -> Character Flowchart NULL", Name());
        return;
    }
    // This must come before the new block runs, or its dialogue would be reset along with the old
    // ones.
    CleanFlowchartBlocksAndSayDialogues();
    // A name taken from an instantiated copy carries the "(Clone)" suffix, which the flowchart's
    // block names lack: "Intro(Clone)" runs "Intro".
    flowchart->ExecuteBlock(engine::Replace(blockName, "(Clone)", ""));
}

void NInteractionController::CleanFlowchartBlocksAndSayDialogues() {
    // The stop comes before the assignment so that it applies to the earlier flowcharts and not to
    // the one about to start.
    NarrativeAssets::StopAllBlocksInLastFlowcharts();
    NarrativeAssets::ResetAllActiveSayDialogs();
    NarrativeAssets::AssignLastFlowchart(flowchart);
}

} // namespace trovelle
