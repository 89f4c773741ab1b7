/*
 * An actor's entrance line is run on a small stage built from inline assets, and its position and
 * face layer are read before and after a frame. The stage and the actor must be provided before
 * the scene changes, because the scene generates the actor from them.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/narrative/actors/NActorActivityController.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

// The same number opens the name of the provided stage asset.
constexpr int stage = 92;

/// An actor whose animator has a face layer above its body's, alone on a stage of its own.
Ref<NActorActivityController> StagedActor() {
    support::Provide("ActivityDatabase/092_Stage", R"({"type": "NBasicSceneData"})");
    support::Provide("activities/test/Mime", R"({"type": "NActorActivityData", "id": 92001,
        "exclusions": {"timeInterval": {"intervals": [{"end": 23}]}}, "controller": {
          "NActorActivityController": {"characterAnimator": "@"},
          "Animator": {"controller": {"states": {"Rest": {}, "Move_In": {}},
            "layers": [{"states": {"Still": {}}}, {"states": {"Blink": {}}}]}}}})");
    // The second layer in the JSON above, with Blink, has index 1, the one the test reads as the
    // face.
    NSceneManager::ChangeToSceneWithoutTransition(stage, {}, true);
    support::RunFrames();
    return NSceneManager::CurrentScene()
        ->GetGeneratedActivityControllerById(92001)
        .As<NActorActivityController>();
}

TEST(Staging, AnEntranceWaitsOffStageWithoutItsFaceForOneFrameAndOnlyTheFirstTime) {
    const auto actor = StagedActor();
    ASSERT_TRUE(actor);
    const auto animator = actor->CharacterAnimator();
    const Vec3 home = actor->GetNode().Position();
    const auto flowchart = Node::Create("Chart")->AddComponent<ZeltFlowchart>();
    flowchart->LoadText(R"(
        == Enter
        ZeltActorSay activities/test/Mime transitionAnimation=Move_In: Here I am
        == Again
        ZeltActorSay activities/test/Mime transitionAnimation=Move_In: Here again)");

    flowchart->ExecuteBlock("Enter");
    // No frame has run since the block started, so this is the state the entrance sets at once:
    // moved away from home and the face weight at 0.
    EXPECT_EQ(actor->GetNode().Position(), home + Vec3(100));
    EXPECT_EQ(animator->LayerWeight(1), 0);
    support::RunFrames();
    EXPECT_EQ(actor->GetNode().Position(), home);
    EXPECT_EQ(animator->LayerWeight(1), 1);

    flowchart->StopAllBlocks();
    flowchart->ExecuteBlock("Again");
    // The second entrance leaves the actor at home from the start, yet the face layer is still
    // switched off until a frame has run.
    EXPECT_EQ(actor->GetNode().Position(), home);
    EXPECT_EQ(animator->LayerWeight(1), 0);
    support::RunFrames();
    EXPECT_EQ(animator->LayerWeight(1), 1);
}

} // namespace
} // namespace trovelle
