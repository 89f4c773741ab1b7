/*
 * Turns reports of what the player did into saved counters, and judges the active quests by how
 * far those counters have moved since each quest began. A change loads a copy of the record,
 * alters it and saves it as a whole. Reports save before they raise events, so a listener that
 * reads the record finds the new count. Completion follows from the counter alone, while redeeming
 * is a separate mark that the finishing methods set.
 */
#include "game/progression/quests/QuestManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/core/save/SavedRecord.hpp"

namespace trovelle {

namespace {

const SavedRecord<TrackedQuestsData> savedQuests("Quests:TrackedQuests");
const PersistentVariable<int> totalFinished("Quests:TotalQuestsFinished");

// The present counter becomes the starting point, so only what is done from now on counts: with 40
// counted so far and a goal of 5, the quest is complete at 45. An empty reference, from a look-up
// that found none, starts nothing.
void StartRepeatable(TrackedQuestsData& data, Ref<QuestData> quest) {
    if (quest) {
        const int counted = data.GetTrackedQuest(quest->questId).allTimeProgress;
        data.repeatableQuests.push_back(
            {.questId = quest->questId, .progressOnStart = counted, .goal = quest->goal});
    }
}

// Does not test whether the quest is complete; that is up to the caller. Unless it is removed, the
// marked quest stays in the list, where the checks for all quests redeemed still see it. A kind
// that is not in the list changes nothing.
void Redeem(std::vector<ActiveQuest>& quests, Quest quest, bool remove) {
    const auto found = std::ranges::find(quests, quest, &ActiveQuest::questId);
    if (found == quests.end()) {
        return;
    }
    found->isRedeemed = true;
    if (remove) {
        quests.erase(found);
    }
}

// Only ever lowers a goal: 50 against a most of 10 becomes 10, while 4 stays 4.
void HoldGoal(ActiveQuest& quest, int most) {
    if (quest.goal > most) {
        Log::Warning("The quest {} asks for {}, more than the game gives it; {} is kept",
                     engine::EnumName(quest.questId), quest.goal, most);
        quest.goal = most;
    }
}

bool IsOpen(const std::optional<ActiveQuest>& quest) {
    return quest && !quest->isRedeemed;
}

// True for an empty list, as are the checks for all redeemed below, so a caller that needs at
// least one quest must look at the list as well.
bool AllComplete(const TrackedQuestsData& data, std::vector<ActiveQuest> TrackedQuestsData::* list) {
    return std::ranges::all_of(data.*list, [&](const ActiveQuest& quest) { return data.IsComplete(quest); });
}

} // namespace

DESCRIBE(QuestManager, Component) {
    type.Method("UpdateQuestProgress", &QuestManager::UpdateQuestProgress);
}

int QuestManager::TotalQuestsFinished() {
    return totalFinished.Value();
}

TrackedQuestsData QuestManager::TrackedQuestsData() const {
    return savedQuests.Load();
}

// The parameter's type carries its namespace because inside the class the plain name means the
// method above.
void QuestManager::SetTrackedQuestsData(const trovelle::TrackedQuestsData& data) {
    if (data != savedQuests.Load()) {
        savedQuests.Save(data);
    }
}

void QuestManager::UpdateQuestProgress(Quest questToUpdate, int progressToAdd) {
    // This calls the method that loads the saved record; it does not build an empty one.
    auto data = TrackedQuestsData();
    data.IncreaseProgress(questToUpdate, progressToAdd);
    SetTrackedQuestsData(data);

    // At most one completion is raised for a report, and the daily quest is asked before the
    // pass's.
    if (data.IsRepeatableActiveQuestComplete(questToUpdate)) {
        AnnounceRepeatableComplete(questToUpdate);
    } else if (data.IsMilestoneQuestComplete(questToUpdate)) {
        OnMilestoneQuestComplete->Raise(questToUpdate);
    }
    // Both lists are read afresh here, since a listener to the completion may have redeemed or
    // replaced the quest. A redeemed quest no longer reports progress.
    if (IsOpen(GetRepeatableActiveQuest(questToUpdate))) {
        OnRepeatableQuestProgressed->Raise(questToUpdate);
    }
    if (IsOpen(TrackedQuestsData().GetMilestoneActiveQuest(questToUpdate))) {
        OnMilestoneQuestProgressed->Raise(questToUpdate);
    }
}

void QuestManager::OverrideQuestProgress(Quest questToUpdate, int progressToSet) {
    auto data = TrackedQuestsData();
    // Active quests keep their starting points when the counter is set: with a start of 10 and a
    // counter set to 3, the progress is -7.
    data.SetProgress(questToUpdate, progressToSet);
    SetTrackedQuestsData(data);

    if (data.IsRepeatableActiveQuestComplete(questToUpdate)) {
        AnnounceRepeatableComplete(questToUpdate);
    } else {
        OnRepeatableQuestProgressed->Raise(questToUpdate);
    }
}

void QuestManager::AnnounceRepeatableComplete(Quest quest) {
    totalFinished.Increment();
    OnRepeatableQuestComplete->Raise(quest);
}

// Daily quests are searched before the pass's, each in list order. The event is raised directly
// and not through AnnounceRepeatableComplete(), so the total of finished quests stays as it is.
// The pointers lead into the local copy and stay good even if a listener saves a new record.
void QuestManager::CheckActiveQuestsStatus() const {
    const auto data = TrackedQuestsData();
    const auto waits = [&](const ActiveQuest& quest) { return data.IsRedeemable(quest); };
    if (const auto* daily = engine::FirstOrNull(data.repeatableQuests, waits)) {
        OnRepeatableQuestComplete->Raise(daily->questId);
    } else if (const auto* milestone = engine::FirstOrNull(data.milestoneQuests, waits)) {
        OnMilestoneQuestComplete->Raise(milestone->questId);
    }
}

TrackedQuest QuestManager::GetTrackedQuest(Quest quest) const {
    return TrackedQuestsData().GetTrackedQuest(quest);
}

std::optional<ActiveQuest> QuestManager::GetRepeatableActiveQuest(Quest quest) const {
    return TrackedQuestsData().GetRepeatableActiveQuest(quest);
}

std::vector<ActiveQuest> QuestManager::GetAllRepeatableActiveQuests() const {
    return TrackedQuestsData().repeatableQuests;
}

std::vector<ActiveQuest> QuestManager::GetMilestoneActiveQuests() const {
    return TrackedQuestsData().milestoneQuests;
}

bool QuestManager::IsRepeatableActiveQuestRedeemable(Quest quest) const {
    const auto data = TrackedQuestsData();
    const auto active = data.GetRepeatableActiveQuest(quest);
    return active && data.IsRedeemable(*active);
}

bool QuestManager::IsMilestoneActiveQuestRedeemable(Quest quest) const {
    const auto data = TrackedQuestsData();
    const auto active = data.GetMilestoneActiveQuest(quest);
    return active && data.IsRedeemable(*active);
}

bool QuestManager::AreAllRepeatableActiveQuestsCompleted() const {
    return AllComplete(TrackedQuestsData(), &TrackedQuestsData::repeatableQuests);
}

bool QuestManager::AreAllMilestoneActiveQuestsCompleted() const {
    return AllComplete(TrackedQuestsData(), &TrackedQuestsData::milestoneQuests);
}

bool QuestManager::AreAllRepeatableActiveQuestsRedeemed() const {
    return std::ranges::all_of(GetAllRepeatableActiveQuests(), &ActiveQuest::isRedeemed);
}

bool QuestManager::AreAllMilestoneActiveQuestsRedeemed() const {
    return std::ranges::all_of(GetMilestoneActiveQuests(), &ActiveQuest::isRedeemed);
}

void QuestManager::GenerateNewRepeatableQuests(int amount, const std::vector<Quest>& questsToPreserve,
                                               const std::vector<Ref<QuestData>>& questsToExclude) {
    // The old record is kept aside because the new list is built from nothing. A preserved quest
    // is copied from it with its start, goal and redeemed mark, so its progress goes on.
    const auto before = TrackedQuestsData();
    auto data = before;
    data.repeatableQuests.clear();
    // Two quests of one kind would share a counter, and only the first could be redeemed.
    std::vector<Ref<QuestData>> excluded = questsToExclude;
    for (const Quest quest : questsToPreserve) {
        excluded.push_back(QuestDatabase::GetQuestById(quest));
        if (const auto kept = before.GetRepeatableActiveQuest(quest)) {
            data.repeatableQuests.push_back(*kept);
        } else {
            // The last entry is the definition just looked up. It is empty for a kind without one,
            // and then no quest starts.
            StartRepeatable(data, excluded.back());
        }
    }
    // With an amount of 3 and one quest preserved, 2 are drawn. More preserved than asked for
    // gives a negative number, which draws none, so preserved quests are not cut down to the
    // amount.
    const int missing = amount - static_cast<int>(data.repeatableQuests.size());
    for (const auto& drawn : QuestDatabase::GetRandomRepeatableQuests(missing, excluded)) {
        StartRepeatable(data, drawn);
    }
    SetTrackedQuestsData(data);
}

void QuestManager::StartCustomActiveQuests(const std::vector<Quest>& questsToStart) {
    auto data = TrackedQuestsData();
    // Nothing is kept here: a kind that was already active starts again from the present counter,
    // unredeemed. The counters themselves lie in another list and are not cleared.
    data.repeatableQuests.clear();
    for (const Quest quest : questsToStart) {
        StartRepeatable(data, QuestDatabase::GetQuestById(quest));
    }
    SetTrackedQuestsData(data);
}

void QuestManager::GenerateActiveMilestoneQuests(const std::vector<Quest>& milestonesToTrack,
                                                 const std::vector<int>& overrideGoals) {
    auto data = TrackedQuestsData();
    std::vector<ActiveQuest> milestones;
    for (size_t i = 0; i < milestonesToTrack.size(); ++i) {
        const Quest quest = milestonesToTrack[i];
        // A kept quest also keeps its goal and its redeemed mark, even when a goal is given at its
        // position.
        if (const auto kept = data.GetMilestoneActiveQuest(quest)) {
            milestones.push_back(*kept);
        } else if (i < overrideGoals.size()) {
            // Goals belong to kinds by position: with 3 kinds and 2 goals, the third takes the
            // goal of its definition, or is left out if it has none. The start stays at 0, so all
            // that was ever counted goes towards the goal.
            milestones.push_back({.questId = quest, .goal = overrideGoals[i]});
        } else if (const auto authored = QuestDatabase::GetQuestById(quest)) {
            milestones.push_back({.questId = quest, .goal = authored->goal});
        }
    }
    // Replaced only after the loop, which still looks up kept quests in the old list.
    data.milestoneQuests = std::move(milestones);
    SetTrackedQuestsData(data);
}

// A daily quest without a definition, and a pass quest without a goal given here, keep the goal
// they have.
void QuestManager::HoldGoals(const std::vector<std::pair<Quest, int>>& milestoneGoals) {
    auto data = TrackedQuestsData();
    for (ActiveQuest& quest : data.repeatableQuests) {
        if (const auto kind = QuestDatabase::GetQuestById(quest.questId)) {
            HoldGoal(quest, kind->goal);
        }
    }
    for (ActiveQuest& quest : data.milestoneQuests) {
        const auto given = std::ranges::find(milestoneGoals, quest.questId, &std::pair<Quest, int>::first);
        if (given != milestoneGoals.end()) {
            HoldGoal(quest, given->second);
        }
    }
    SetTrackedQuestsData(data);
}

void QuestManager::FinishRepeatableActiveQuest(Quest questToFinish, bool removeFromActiveQuests) {
    auto data = TrackedQuestsData();
    Redeem(data.repeatableQuests, questToFinish, removeFromActiveQuests);
    SetTrackedQuestsData(data);
}

void QuestManager::FinishMilestoneActiveQuest(Quest questToFinish, bool removeFromActiveQuests) {
    auto data = TrackedQuestsData();
    Redeem(data.milestoneQuests, questToFinish, removeFromActiveQuests);
    SetTrackedQuestsData(data);
}

void QuestManager::ClearMilestoneActiveQuest() {
    // With no kinds to track none is kept. The counters remain, so a milestone started again later
    // finds its old count.
    GenerateActiveMilestoneQuests({});
}

} // namespace trovelle
