#pragma once

#include "game/Common.hpp"
#include "game/progression/quests/TrackedQuestsData.hpp"

namespace trovelle {

class QuestDisplay;

/// The pass screen's section for the stage: a card for each of its quests, and one for the whole.
class ProgressQuests : public Component {
public:
    void FinishProgressStage();

private:
    void OnEnable() override { DisplayQuests(); }
    void DisplayQuests();
    void UpdatePreviewProgress();

    Ref<Node> questsContainer;
    Ref<QuestDisplay> questTemplate;
    /// What explains the stage, and what takes its place once there is none left to play.
    Ref<Node> stageHint;
    Ref<Node> finishedNotice;

    ActiveQuest questComplate;
    Ref<QuestDisplay> questComplateDisplay;

    DESCRIBED(ProgressQuests);
};

} // namespace trovelle
