/*
 * Builds the stage's quest cards afresh whenever the section is enabled or the stage is finished.
 * Each card raises onRedem when claimed: an ordinary one redraws the card for the whole stage, and
 * that card ends the stage, which leads back to DisplayQuests.
 */
#include "game/progression/pass/ProgressQuests.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/pass/QuestDisplay.hpp"
#include "game/progression/pass/TaskAlert.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(ProgressQuests, Component) {
    type.Field("questsContainer", &ProgressQuests::questsContainer).Required();
    type.Field("questTemplate", &ProgressQuests::questTemplate).Required();
    type.Field("stageHint", &ProgressQuests::stageHint).Required();
    type.Field("finishedNotice", &ProgressQuests::finishedNotice).Required();
}

void ProgressQuests::DisplayQuests() {
    questsContainer->DestroyChildren();
    // The old card went with the children. UpdatePreviewProgress does nothing until a new one is
    // stored.
    questComplateDisplay = nullptr;
    const auto pass = MirelGameManager::ProgressPassManager();
    // PassLevel is 0, so a MaxLevel of 0 leaves the container empty, and 1 is enough to go on.
    if (ProgressPassManager::PassLevel >= pass->MaxLevel()) {
        return;
    }
    // Runs before the list is read, so that quests it starts get their cards at once.
    pass->AssignStageQuests();
    const auto quests = MirelGameManager::QuestManager()->GetMilestoneActiveQuests();
    stageHint->SetActive(!quests.empty());
    finishedNotice->SetActive(quests.empty());
    for (const ActiveQuest& quest : quests) {
        const auto card = engine::Instantiate(questTemplate, questsContainer);
        card->GetNode().SetName(engine::EnumName(quest.questId));
        card->Setup(quest, true, ProgressPassManager::PassLevel);
        if (quest.questId == Quest::ComplateQuest) {
            card->onRedem.Add(this, &ProgressQuests::FinishProgressStage);
            questComplate = quest;
            questComplateDisplay = card;
        } else {
            card->onRedem.Add(this, &ProgressQuests::UpdatePreviewProgress);
        }
    }
}

// Puts the stored quest through Setup again, and the card then asks the quest manager for the
// current progress.
void ProgressQuests::UpdatePreviewProgress() {
    if (questComplateDisplay) {
        questComplateDisplay->Setup(questComplate, true, ProgressPassManager::PassLevel);
    }
}

void ProgressQuests::FinishProgressStage() {
    const auto pass = MirelGameManager::ProgressPassManager();
    // Pays and restarts the stage before the redraw, which would otherwise list the old quests.
    pass->FinishProgressStage();
    pass->TaskAlert()->RemoveStageCompleteQuest(Quest::ComplateQuest);
    DisplayQuests();
}

} // namespace trovelle
