#pragma once

#include "game/Common.hpp"
#include "game/progression/quests/Quest.hpp"

namespace trovelle {

class TaskAlert;
struct ProgressPassLevelData;
struct QuestData;

/// Runs the pass, whose one stage begins again whenever it is finished, and keeps the daily quests filled up.
/// All its state is in the quest record.
class ProgressPassManager : public Component {
public:
    static constexpr int PassLevel = 0;

    /// Reports a claimed quest of either kind to analytics.
    static void ReportRedeemed(Quest quest);

    int MaxLevel() const { return maxLvToShow; }
    const std::vector<Ref<ProgressPassLevelData>>& PassLevelDatas() const { return passLevelDatas; }
    /// Empty when there are no stages.
    Ref<ProgressPassLevelData> CurrentLevelData() const;
    Ref<ProgressPassLevelData> FindPassDataFromInventoryID(const std::string& id) const;
    Ref<trovelle::TaskAlert> TaskAlert() const;

    void LoadProgressPass();
    /// Starts the stage's quests, unless some are under way or the stage could never be finished.
    void AssignStageQuests() const;
    /// The kinds of the current stage's quests, each with the goal that the stage gives it, the stage's own
    /// last.
    std::vector<std::pair<Quest, int>> StageGoals() const;
    /// Pays the stage's rewards and starts it again.
    void FinishProgressStage();
    /// Gives a stage's items, and shows them.
    static void ShowBFDItems(const ProgressPassLevelData& progressData);
    void MissionFinished(Quest quest) const;
    static int GetMissionsCompleted();
    /// The claimed quests as a share of those of all stages up to this one; 0 for an unknown stage.
    float GetProgressionStage(Ref<ProgressPassLevelData> levelData) const;

    /// A new player begins with the authored list.
    void AssignFirstDailyQuests() const;
    /// Replaces the claimed daily quests, and fills the list up to this length.
    void RefillDailyQuests(int count) const;

    Event<> OnLoadedProgressPass;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTimer() { RefillDailyQuests(dailyQuestCount); }
    void OnQuestCompleted(Quest quest);
    void GiveReward() const;
    static Task<> ReportStageLoaded();

    std::vector<Quest> initialQuests;
    int dailyQuestCount = 0;
    /// Not drawn while there is no dress left to buy.
    Ref<QuestData> dressingQuest;
    /// 0 switches the pass off.
    int maxLvToShow = 0;

    std::vector<Ref<ProgressPassLevelData>> passLevelDatas;

    DESCRIBED(ProgressPassManager);
};

} // namespace trovelle
