#pragma once

#include "game/Common.hpp"
#include "game/progression/quests/TrackedQuestsData.hpp"

namespace engine {
class Button;
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

struct QuestData;

/// A quest's card, with its progress and its reward. Once the quest is complete, a tap claims it.
class QuestDisplay : public Component {
public:
    void Setup(const ActiveQuest& activeQuest, bool milestone, int currentLevel);
    bool IsRedeemable() const;
    void OnClick();
    /// Takes the player to where the quest can be done.
    void GoToComplete();

    /// Raised by the next claim, and then emptied.
    Event<> onRedem;

private:
    void Awake() override;
    void ShowProgress() const;
    void ShowReward(Ref<QuestData> data) const;
    void ShowStageItems() const;
    void ShowState() const;
    void GiveReward() const;

    Ref<engine::Button> claimButton;
    /// Its fill amount shows the progress.
    Ref<engine::Image> progressSlider;
    Ref<engine::Text> questTitle;
    Ref<engine::Text> questProgress;
    Ref<engine::Text> rewardAmount;
    Ref<engine::Image> rewardImage;
    Ref<Node> completedOverlay;
    Ref<Node> redeemedOverlay;
    Ref<Node> goButton;
    Ref<engine::Picture> coinsIcon;
    Ref<engine::Picture> shardsIcon;
    Ref<engine::Picture> academyIcon;
    Ref<engine::Picture> furnitureIcon;
    Ref<Node> normalReward;
    Ref<Node> bigReward;
    std::vector<Ref<engine::Image>> rewardIcons;

    ActiveQuest assignedActiveQuest;
    bool isMilestone = false;

    DESCRIBED(QuestDisplay);
};

} // namespace trovelle
