#pragma once

#include "game/progression/quests/QuestDatabase.hpp"
#include "game/progression/quests/TrackedQuestsData.hpp"

namespace trovelle {

/// Counts what the player does and measures the daily (repeatable) and the pass's (milestone) quests against
/// those counts. Every call reads the save afresh, so a listener may call back in.
class QuestManager : public Component {
public:
    // The two of completion are raised by every report for as long as the quest stays complete.
    static inline Global<Event<Quest>> OnRepeatableQuestComplete;
    static inline Global<Event<Quest>> OnRepeatableQuestProgressed;
    static inline Global<Event<Quest>> OnMilestoneQuestComplete;
    static inline Global<Event<Quest>> OnMilestoneQuestProgressed;

    static int TotalQuestsFinished();

    /// A copy of the saved record.
    trovelle::TrackedQuestsData TrackedQuestsData() const;
    /// Writes only when something changed, since each write puts off the save.
    void SetTrackedQuestsData(const trovelle::TrackedQuestsData& data);

    /// How the rest of the game reports that the player did something.
    void UpdateQuestProgress(Quest questToUpdate, int progressToAdd = 1);
    void OverrideQuestProgress(Quest questToUpdate, int progressToSet);
    /// Announces the first quest that waits to be redeemed, if any.
    void CheckActiveQuestsStatus() const;

    TrackedQuest GetTrackedQuest(Quest quest) const;
    std::optional<ActiveQuest> GetRepeatableActiveQuest(Quest quest) const;
    std::vector<ActiveQuest> GetAllRepeatableActiveQuests() const;
    std::vector<ActiveQuest> GetMilestoneActiveQuests() const;
    bool IsRepeatableActiveQuestRedeemable(Quest quest) const;
    bool IsMilestoneActiveQuestRedeemable(Quest quest) const;
    bool AreAllRepeatableActiveQuestsCompleted() const;
    bool AreAllMilestoneActiveQuestsCompleted() const;
    bool AreAllRepeatableActiveQuestsRedeemed() const;
    bool AreAllMilestoneActiveQuestsRedeemed() const;

    /// Keeps or starts the kinds to preserve, drops the others, and fills up to the amount at random.
    void GenerateNewRepeatableQuests(int amount, const std::vector<Quest>& questsToPreserve = {},
                                     const std::vector<Ref<QuestData>>& questsToExclude = {});
    void StartCustomActiveQuests(const std::vector<Quest>& questsToStart);
    /// Keeps or starts those kinds and drops the others. A goal that is left out is the quest's own.
    void GenerateActiveMilestoneQuests(const std::vector<Quest>& milestonesToTrack,
                                       const std::vector<int>& overrideGoals = {});
    void FinishRepeatableActiveQuest(Quest questToFinish, bool removeFromActiveQuests = false);
    void FinishMilestoneActiveQuest(Quest questToFinish, bool removeFromActiveQuests = false);
    void ClearMilestoneActiveQuest();
    /// Holds each quest's goal to the most that the game gives one of its kind: a daily quest's to its kind's
    /// own, a pass quest's to the goal given here for its kind. A kept cloud copy or a cheat may ask for
    /// more, which no player could reach, and a daily quest is replaced only once claimed.
    void HoldGoals(const std::vector<std::pair<Quest, int>>& milestoneGoals);

private:
    static void AnnounceRepeatableComplete(Quest quest);

    DESCRIBED(QuestManager);
};

} // namespace trovelle
