#pragma once

#include <optional>

#include "game/Common.hpp"
#include "game/progression/quests/Quest.hpp"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

/// The HUD's word on quests: a reward that can be claimed on the spot, or else the pass's next quest.
class TaskAlert : public Component {
public:
    /// A quest of that kind was claimed on its card.
    void RemoveQuestCompleted(Quest quest);
    /// The stage was finished. What comes next waits until its reward has been seen.
    void RemoveStageCompleteQuest(Quest quest);
    void ShowAlert();
    void HideAlert();
    void Claim();

private:
    /// A quest of the pass, or with none, all the daily quests together.
    using TaskItem = std::optional<Quest>;
    static constexpr TaskItem dailyBundle{};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AddCompletedQuest(Quest) { CheckQuestsCompleted(); }
    /// Brings tasksCompleted in line with the quest record.
    void CheckQuestsCompleted();
    void SetWaiting(TaskItem item, bool waiting);
    void ShowNextTask();
    void ShowQuest(Quest quest) const;
    void ShowReward(Ref<engine::Picture> icon, int amount) const;
    void Enter(bool claimable) const;
    void ClaimDailyQuests();
    void ClaimPassQuest(Quest quest);
    Task<> Resuming(double seconds);

    Ref<engine::Animator> animator;
    Ref<engine::CanvasGroup> canvasGroup;
    Ref<engine::Text> description;
    Ref<engine::Text> amountReward;
    Ref<engine::Image> iconReward;
    Ref<Node> uiAlert;
    Ref<engine::Button> claimButton;
    /// The reward of the pass's quests, then that of the daily ones.
    std::vector<Ref<engine::Picture>> iconsSprites;

    /// The last is shown.
    std::vector<TaskItem> tasksCompleted;
    engine::Routine pause;

    DESCRIBED(TaskAlert);
};

} // namespace trovelle
