/*
 * Checks the order in which tutorial steps may start and finish, and what remains of that state
 * after a save and a reset of the runtime.
 */
#include <gtest/gtest.h>

#include "game/core/save/SaveManager.hpp"
#include "game/tutorials/blocks/TutorialManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using enum TutorialKeys;

TEST(TutorialManager, AStepWaitsForTheRunningOneAndForItsPrerequisite) {
    support::Provide("Others/TutorialManager", R"({"type": "TutorialManager", "blocks": [
        {"key": "Start"}, {"key": "Train"}, {"key": "End", "blockFinishedForTrigger": "Train"}]})");
    EXPECT_FALSE(TutorialManager::Finish(Start));
    EXPECT_TRUE(TutorialManager::Trigger(Start));
    // End is refused on two counts: Start is still running, and Train has not finished.
    EXPECT_FALSE(TutorialManager::Trigger(End));
    EXPECT_FALSE(TutorialManager::Trigger(Train));

    EXPECT_TRUE(TutorialManager::Finish(Start));
    // Finishing Start is enough for Train to count as triggered, with no second call to Trigger;
    // End still waits for Train to finish.
    EXPECT_TRUE(TutorialManager::Triggered(Train));
    EXPECT_FALSE(TutorialManager::Triggered(End));
    EXPECT_EQ(TutorialManager::LastFinishedBlock()->Order(), 1);
}

TEST(TutorialManager, AnInterruptedStepStartsAgainAndAFinishedOneDoesNot) {
    TutorialManager::ForceFinish(RestorationTutorial);
    TutorialManager::Trigger(Start);
    // Saving has to come before the reset, as the checks below read what was saved.
    SaveManager::Serialize();
    engine::Runtime::Reset();

    EXPECT_TRUE(TutorialManager::CanTrigger(Start));
    EXPECT_TRUE(SaveManager::GetPersistentVariable<bool>("Tutorial:Finished_4745"));
    const Ref<Node> step = support::Build(R"({"TutorialBlockBase": {"key": "RestorationTutorial"}})");
    // One frame is enough for a block whose step is already finished to remove its node.
    support::RunFrames();
    EXPECT_FALSE(step);
}

} // namespace
} // namespace trovelle
