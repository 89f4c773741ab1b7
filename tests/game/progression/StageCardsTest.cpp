/*
 * Sets up a pass section with one stage and clicks the two cards that can finish it. Neither test
 * looks at the stage itself: they read the counter of unlocked rooms, which stands at 1 after the
 * setup and drops to 0 when the stage is finished. A click that must do nothing therefore leaves
 * the counter as it was.
 */
#include "game/progression/pass/StageCards.hpp"

#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/progression/balance/LevelRewards.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/pass/ProgressQuests.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

/// The pass with a stage that pays nothing, one room into it.
class StageCards : public testing::Test {
protected:
    void SetUp() override {
        // The stage data has to be in place before the scene is built, as the pass manager in it
        // works from these levels.
        support::Provide("ProgressPassLevels/Stage1", R"({ "type": "ProgressPassLevelData", "level": 1,
            "questsToAssign": ["RoomsUnlocked"], "questTarget": [2] })");
        section = support::Build(R"({ "children": [
            { "name": "Camera", "Camera": {} },
            { "name": "Economy", "use": "scenes/game/managers/Economy", "RoomsManager": {},
              "ProgressPassManager": { "maxLvToShow": 1 } },
            { "name": "Canvas", "Canvas": {}, "children": [
                { "name": "Alert", "use": "pass/Alert", "active": false },
                { "name": "Stage", "use": "pass/Section", "ProgressQuests": { "questsContainer": "@Cards",
                  "questTemplate": "pass/Quest", "stageHint": "@Hint", "finishedNotice": "@Hint" } } ] } ] })")
                      ->GetComponentInChildren<ProgressQuests>();
        // Needs the scene's managers, so it comes after the build. One room of the target of 2
        // leaves the stage unfinished.
        MirelGameManager::QuestManager()->UpdateQuestProgress(Quest::RoomsUnlocked);
    }

    // Tells whether a stage was finished: 0 means that the click got through.
    static int RoomsCounted() {
        return MirelGameManager::QuestManager()->GetTrackedQuest(Quest::RoomsUnlocked).allTimeProgress;
    }

    Ref<ProgressQuests> section;
};

TEST_F(StageCards, APreviewFinishesTheStageOnceAndOnlyWhenReady) {
    const auto card = support::Build(R"({ "Image": {}, "Button": {},
        "ProgressPreviewDisplay": { "previewIcon": "@", "descriptionBackground": "@", "background": "@",
          "pattern": "@", "nextPreviewTitle": "@Title", "stageDescription": "@About", "completedOverlay": "@About" },
        "children": [{ "name": "Title", "Text": {} }, { "name": "About", "Text": {} }] })")
                          ->GetComponent<ProgressPreviewDisplay>();
    ProgressStageData stage;
    stage.level = 1;
    card->SetupLevelPreview(stage, section, false);
    EXPECT_EQ(card->GetComponentInChildren<engine::Text>()->GetText(), "Finish stage 1");
    // The card was set up as not ready, so this click must leave the count at 1.
    card->OnClick();
    EXPECT_EQ(RoomsCounted(), 1);

    card->SetReadyRedeem(true);
    card->OnClick();
    EXPECT_EQ(RoomsCounted(), 0);
    // Raises the count from 0 to 1 again, since a second finish would otherwise leave no trace.
    // The card is still marked ready, yet its next click must not reset the count.
    MirelGameManager::QuestManager()->UpdateQuestProgress(Quest::RoomsUnlocked);
    card->OnClick();
    EXPECT_EQ(RoomsCounted(), 1);
}

TEST_F(StageCards, AClaimCardCountsTheQuestsAndIsLockedForTheCurrentStage) {
    const auto card = support::Build(R"({ "Image": {}, "Button": {},
        "ProgressPassClaim": { "progressSlider": "@", "questProgress": "@Count", "questTitle": "@Title",
          "rewardImage": "@Title", "completedOverlay": "@Title", "redeemedOverlay": "@Title" },
        "children": [{ "name": "Count", "Text": {} }, { "name": "Title", "Text": {} }] })")
                          ->GetComponent<ProgressPassClaim>();
    // One of the two quests passed in is redeemed, which gives 1/2. Because the stage given is the
    // current one, the button stays locked.
    card->Setup(section, MirelGameManager::ProgressPassManager()->CurrentLevelData(),
                {{.isRedeemed = true}, {}});
    // Count is the first child with a text, so it is the one found here.
    EXPECT_EQ(card->GetComponentInChildren<engine::Text>()->GetText(), "1/2");
    EXPECT_FALSE(card->GetComponent<engine::Button>()->Interactable());

    // Without stage data the same card unlocks, and its click finishes the stage.
    card->Setup(section, nullptr, {});
    EXPECT_TRUE(card->GetComponent<engine::Button>()->Interactable());
    card->OnClick();
    EXPECT_EQ(RoomsCounted(), 0);
}

} // namespace
} // namespace trovelle
