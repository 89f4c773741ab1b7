#pragma once

#include <optional>

#include "game/Common.hpp"
#include "game/progression/quests/Quest.hpp"

namespace trovelle {

/// How often the player has ever done one kind of thing.
struct TrackedQuest {
    Quest questId{};
    int allTimeProgress = 0;

    bool operator==(const TrackedQuest&) const = default;

    DESCRIBED(TrackedQuest);
};

/// A quest that the player has now.
struct ActiveQuest {
    Quest questId{};
    /// The kind's counter when the quest began. A milestone counts from 0.
    int progressOnStart = 0;
    bool isRedeemed = false;
    int goal = 0;

    bool operator==(const ActiveQuest&) const = default;

    DESCRIBED(ActiveQuest);
};

/// All that the save holds about quests.
struct TrackedQuestsData {
    std::vector<ActiveQuest> repeatableQuests;
    std::vector<ActiveQuest> milestoneQuests;
    std::vector<TrackedQuest> allQuests;

    void IncreaseProgress(Quest questToUpdate, int progressToAdd);
    void SetProgress(Quest questToUpdate, int progressToSet);
    /// A kind that was never counted gives 0.
    TrackedQuest GetTrackedQuest(Quest questToCheck) const;

    std::optional<ActiveQuest> GetRepeatableActiveQuest(Quest quest) const;
    std::optional<ActiveQuest> GetMilestoneActiveQuest(Quest quest) const;
    bool IsRepeatableActiveQuestComplete(Quest quest) const;
    bool IsMilestoneQuestComplete(Quest quest) const;

    /// May lie above the goal, or below 0 after its counter was reset.
    int Progress(const ActiveQuest& quest) const;

    /// Of a copy from elsewhere (a cloud copy, a snapshot, a cheat), each quest that starts beyond its
    /// kind's counter starts at the counter instead; true when any did. The game's own save keeps such a
    /// start, which the pass leaves when it sets counters back, and its quest counts up from below nothing;
    /// a copy's, up to the largest int, would hold the daily quest, or the pass's stage, back for good.
    bool MendAsCopy();
    bool IsComplete(const ActiveQuest& quest) const { return Progress(quest) >= quest.goal; }
    bool IsRedeemable(const ActiveQuest& quest) const { return IsComplete(quest) && !quest.isRedeemed; }

    bool operator==(const TrackedQuestsData&) const = default;

    DESCRIBED(TrackedQuestsData);
};

} // namespace trovelle
