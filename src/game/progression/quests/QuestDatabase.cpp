/*
 * Loads the quest definitions at the first request into one list that later look-ups share, and
 * searches that list from the front. A random draw works on its own copy, so it leaves the shared
 * list whole.
 */
#include "game/progression/quests/QuestDatabase.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Search.hpp"

namespace trovelle {

namespace {

Global<std::vector<Ref<QuestData>>> quests;

} // namespace

DESCRIBE(QuestData, DataAsset) {
    type.Field("questId", &QuestData::questId).Required();
    type.Field("questType", &QuestData::type);
    type.Field("goal", &QuestData::goal);
    type.Field("reward", &QuestData::reward);
    type.Field("rewardAmount", &QuestData::rewardAmount);
}

void QuestData::Validate(engine::Problems& problems) const {
    problems.RequireName(engine::AssetKind::Text, Title());
}

const std::vector<Ref<QuestData>>& QuestDatabase::AllQuests() {
    // An empty list counts as not yet loaded, so a load that found nothing is tried again at the
    // next call.
    if (quests->empty()) {
        *quests = engine::Assets::LoadAll<QuestData>("Data/Quests");
    }
    return *quests;
}

Ref<QuestData> QuestDatabase::GetQuestById(Quest questId) {
    return engine::FirstOrEmpty(AllQuests(),
                                [questId](const auto& quest) { return quest->questId == questId; });
}

Ref<QuestData> QuestDatabase::GetQuestByName(std::string_view name) {
    return engine::FirstOrEmpty(AllQuests(), [name](const auto& quest) { return quest->Title() == name; });
}

std::vector<Ref<QuestData>> QuestDatabase::GetRandomRepeatableQuests(
    int amount, const std::vector<Ref<QuestData>>& questsToExclude) {
    std::vector<Ref<QuestData>> pool = AllQuests();
    std::erase_if(pool, [&](const auto& quest) {
        return quest->type != QuestType::Repeatable || std::ranges::count(questsToExclude, quest) > 0;
    });
    std::vector<Ref<QuestData>> drawn;
    while (std::ssize(drawn) < amount && !pool.empty()) {
        drawn.push_back(engine::Random::Pick(pool));
        // Taking each pick out of the pool keeps the draw free of repeats. Asked for 3 with 2 in
        // the pool, it gives 2; an amount of 0 or less gives none.
        std::erase(pool, drawn.back());
    }
    return drawn;
}

} // namespace trovelle
