/*
 * Fills two kinds of stage card, a preview and a claim card, and passes their taps on. Each keeps
 * the section given at setup and ends the stage through it, so paying and redrawing stay with
 * ProgressQuests. The preview takes its look from a data asset and its readiness from the caller,
 * while the claim card works out its count and whether it can be tapped during setup.
 */
#include "game/progression/pass/StageCards.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/progression/balance/LevelRewards.hpp"
#include "game/progression/pass/ProgressPassManager.hpp"
#include "game/progression/pass/ProgressQuests.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(ProgressStageData, DataAsset) {
    type.Field("level", &ProgressStageData::level);
    type.Field("descriptionBackgroundColor", &ProgressStageData::descriptionBackgroundColor);
    type.Field("titleColor", &ProgressStageData::titleColor);
    type.Field("backgroundColor", &ProgressStageData::backgroundColor);
    type.Field("patternColor", &ProgressStageData::patternColor);
    type.Field("rewardSprite", &ProgressStageData::rewardSprite);
    type.Field("backgroundPattern", &ProgressStageData::backgroundPattern);
}

// The level goes in unchanged, while QuestDisplay adds 1 to its own for the same text, so the
// asset must hold the number that players see.
std::string ProgressStageData::stageTitle() const {
    return Localization::GetFormat("Stage_Title", level);
}

// Each level has its own text key: level 2 looks up Stage2_Description.
std::string ProgressStageData::stageDescription() const {
    return Localization::Get(fmt::format("Stage{}_Description", level));
}

DESCRIBE(ProgressPreviewDisplay, Component) {
    type.Field("previewIcon", &ProgressPreviewDisplay::previewIcon).Required();
    type.Field("nextPreviewTitle", &ProgressPreviewDisplay::nextPreviewTitle).Required();
    type.Field("stageDescription", &ProgressPreviewDisplay::stageDescription).Required();
    type.Field("descriptionBackground", &ProgressPreviewDisplay::descriptionBackground).Required();
    type.Field("completedOverlay", &ProgressPreviewDisplay::completedOverlay).Required();
    type.Field("background", &ProgressPreviewDisplay::background).Required();
    type.Field("pattern", &ProgressPreviewDisplay::pattern).Required();
    type.Method("OnClick", &ProgressPreviewDisplay::OnClick);
}

void ProgressPreviewDisplay::SetupLevelPreview(const ProgressStageData& stageData,
                                               Ref<ProgressQuests> section, bool readyToRedeem) {
    owner = section;
    nextPreviewTitle->SetText(stageData.stageTitle());
    nextPreviewTitle->SetColor(stageData.titleColor);
    stageDescription->SetText(stageData.stageDescription());
    descriptionBackground->SetColor(stageData.descriptionBackgroundColor);
    previewIcon->SetPicture(stageData.rewardSprite);
    background->SetColor(stageData.backgroundColor);
    pattern->SetPicture(stageData.backgroundPattern);
    pattern->SetColor(stageData.patternColor);
    SetReadyRedeem(readyToRedeem);
}

// Keeps the flag, the overlay and the button in step. The button is looked up on the card's own
// node, so it has to sit there.
void ProgressPreviewDisplay::SetReadyRedeem(bool readyToRedeem) {
    isRedeemable = readyToRedeem;
    completedOverlay->SetActive(readyToRedeem);
    GetComponent<engine::Button>()->SetInteractable(readyToRedeem);
}

void ProgressPreviewDisplay::OnClick() {
    if (isRedeemable) {
        // Cleared before the stage is finished, so that a second tap finds nothing to do.
        SetReadyRedeem(false);
        owner->FinishProgressStage();
    }
}

DESCRIBE(ProgressPassClaim, Component) {
    type.Field("progressSlider", &ProgressPassClaim::progressSlider).Required();
    type.Field("questTitle", &ProgressPassClaim::questTitle).Required();
    type.Field("questProgress", &ProgressPassClaim::questProgress).Required();
    type.Field("rewardImage", &ProgressPassClaim::rewardImage).Required();
    type.Field("completedOverlay", &ProgressPassClaim::completedOverlay).Required();
    type.Field("redeemedOverlay", &ProgressPassClaim::redeemedOverlay).Required();
    type.Method("OnClick", &ProgressPassClaim::OnClick);
}

void ProgressPassClaim::Setup(Ref<ProgressQuests> section, Ref<ProgressPassLevelData> levelData,
                              const std::vector<ActiveQuest>& activeQuests) {
    owner = section;
    // Counts every quest in the list, the stage's own included if the caller passes it.
    const auto claimed = std::ranges::count_if(activeQuests, &ActiveQuest::isRedeemed);
    questTitle->SetText(Localization::Get("Complete_Quest"));
    questProgress->SetText(fmt::format("{}/{}", claimed, activeQuests.size()));
    // With 2 of 4 claimed the bar is half full. An empty list leaves it empty, whereas a quest
    // card with a goal of 0 shows a full one.
    progressSlider->SetFillAmount(activeQuests.empty() ? 0
                                                       : static_cast<float>(claimed) / activeQuests.size());

    // The current stage shows its reward and takes no taps. For another stage the reward gives way
    // to both overlays.
    const bool isCurrent = levelData == MirelGameManager::ProgressPassManager()->CurrentLevelData();
    rewardImage->SetActive(isCurrent);
    completedOverlay->SetActive(!isCurrent);
    redeemedOverlay->SetActive(!isCurrent);
    GetComponent<engine::Button>()->SetInteractable(!isCurrent);
}

void ProgressPassClaim::OnClick() {
    // The section is empty until Setup has run, and a tap before that does nothing.
    if (owner) {
        owner->FinishProgressStage();
    }
}

} // namespace trovelle
