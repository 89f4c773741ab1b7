#include "game/progression/quests/TrackedQuestsData.hpp"

#include <limits>

#include "engine/Describe.hpp"
#include "engine/base/Count.hpp"

namespace trovelle {

namespace {

template <class Record>
std::optional<Record> FirstOfKind(const std::vector<Record>& records, Quest quest) {
    const auto found = std::ranges::find(records, quest, &Record::questId);
    return found == records.end() ? std::nullopt : std::optional(*found);
}

} // namespace

DESCRIBE(TrackedQuest) {
    type.Field("questId", &TrackedQuest::questId).Member();
    type.Field("allTimeProgress", &TrackedQuest::allTimeProgress).Count();
}

DESCRIBE(ActiveQuest) {
    type.Field("questId", &ActiveQuest::questId).Member();
    type.Field("progressOnStart", &ActiveQuest::progressOnStart).Count();
    type.Field("isRedeemed", &ActiveQuest::isRedeemed);
    // A goal below nothing is no quest: read as none, the quest would be done at once and paid for nothing.
    type.Field("goal", &ActiveQuest::goal).Within(0, std::numeric_limits<int>::max());
}

// The game starts no second quest of a kind in a list, nor a second counter, and looks each up by its kind:
// a copy whose daily quests held their three kinds over and over, 2,400 of them, had cost every start and
// every opening of Goals frames of a fifth to a third of a second.
DESCRIBE(TrackedQuestsData) {
    type.Field("repeatableQuests", &TrackedQuestsData::repeatableQuests).OnceBy(&ActiveQuest::questId);
    type.Field("milestoneQuests", &TrackedQuestsData::milestoneQuests).OnceBy(&ActiveQuest::questId);
    type.Field("allQuests", &TrackedQuestsData::allQuests).OnceBy(&TrackedQuest::questId);
}

void TrackedQuestsData::IncreaseProgress(Quest questToUpdate, int progressToAdd) {
    const int counted = GetTrackedQuest(questToUpdate).allTimeProgress;
    SetProgress(questToUpdate, engine::AddToCount(counted, progressToAdd, "TrackedQuest.allTimeProgress"));
}

void TrackedQuestsData::SetProgress(Quest questToUpdate, int progressToSet) {
    const auto counter = std::ranges::find(allQuests, questToUpdate, &TrackedQuest::questId);
    if (counter == allQuests.end()) {
        allQuests.push_back({questToUpdate, progressToSet});
    } else {
        counter->allTimeProgress = progressToSet;
    }
}

TrackedQuest TrackedQuestsData::GetTrackedQuest(Quest questToCheck) const {
    return FirstOfKind(allQuests, questToCheck).value_or(TrackedQuest{questToCheck, 0});
}

std::optional<ActiveQuest> TrackedQuestsData::GetRepeatableActiveQuest(Quest quest) const {
    return FirstOfKind(repeatableQuests, quest);
}

std::optional<ActiveQuest> TrackedQuestsData::GetMilestoneActiveQuest(Quest quest) const {
    return FirstOfKind(milestoneQuests, quest);
}

bool TrackedQuestsData::IsRepeatableActiveQuestComplete(Quest quest) const {
    const auto active = GetRepeatableActiveQuest(quest);
    return active && IsComplete(*active);
}

bool TrackedQuestsData::IsMilestoneQuestComplete(Quest quest) const {
    const auto active = GetMilestoneActiveQuest(quest);
    return active && IsComplete(*active);
}

int TrackedQuestsData::Progress(const ActiveQuest& quest) const {
    return GetTrackedQuest(quest.questId).allTimeProgress - quest.progressOnStart;
}

bool TrackedQuestsData::MendAsCopy() {
    bool mended = false;
    for (std::vector<ActiveQuest>* list : {&repeatableQuests, &milestoneQuests}) {
        for (ActiveQuest& quest : *list) {
            const int counted = GetTrackedQuest(quest.questId).allTimeProgress;
            if (quest.progressOnStart > counted) {
                Log::Warning("A copy's quest {} starts at {}, beyond its counter; it starts at {}",
                             engine::EnumName(quest.questId), quest.progressOnStart, counted);
                quest.progressOnStart = counted;
                mended = true;
            }
        }
    }
    return mended;
}

} // namespace trovelle
