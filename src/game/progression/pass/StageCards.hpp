#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class ProgressQuests;
struct ActiveQuest;
struct ProgressPassLevelData;

/// How a stage's preview looks.
struct ProgressStageData : DataAsset {
    std::string stageTitle() const;
    std::string stageDescription() const;

    int level = 0;
    Color descriptionBackgroundColor;
    Color titleColor;
    Color backgroundColor;
    Color patternColor;
    Ref<engine::Picture> rewardSprite;
    Ref<engine::Picture> backgroundPattern;

    DESCRIBED(ProgressStageData);
};

/// A card that previews a stage, and finishes it at a tap once it is ready.
class ProgressPreviewDisplay : public Component {
public:
    void SetupLevelPreview(const ProgressStageData& stageData, Ref<ProgressQuests> section,
                           bool readyToRedeem);
    void SetReadyRedeem(bool readyToRedeem);
    void OnClick();

private:
    Ref<engine::Image> previewIcon;
    Ref<engine::Text> nextPreviewTitle;
    Ref<engine::Text> stageDescription;
    Ref<engine::Image> descriptionBackground;
    Ref<Node> completedOverlay;
    Ref<engine::Image> background;
    Ref<engine::Image> pattern;

    Ref<ProgressQuests> owner;
    bool isRedeemable = false;

    DESCRIBED(ProgressPreviewDisplay);
};

/// A card that counts a stage's claimed quests. That of any stage but the current one can be tapped.
class ProgressPassClaim : public Component {
public:
    void Setup(Ref<ProgressQuests> section, Ref<ProgressPassLevelData> levelData,
               const std::vector<ActiveQuest>& activeQuests);
    void OnClick();

private:
    Ref<engine::Image> progressSlider;
    Ref<engine::Text> questTitle;
    Ref<engine::Text> questProgress;
    Ref<Node> rewardImage;
    Ref<Node> completedOverlay;
    Ref<Node> redeemedOverlay;

    Ref<ProgressQuests> owner;

    DESCRIBED(ProgressPassClaim);
};

} // namespace trovelle
