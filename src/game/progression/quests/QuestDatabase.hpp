#pragma once

#include "game/Common.hpp"
#include "game/progression/quests/Quest.hpp"

namespace trovelle {

/// What one kind of quest asks and pays.
struct QuestData : DataAsset {
    Quest questId = Quest::CleanRoom;
    QuestType type = QuestType::Repeatable;
    int goal = 1;
    QuestReward reward = QuestReward::SoftCurrency;
    int rewardAmount = 0;

    /// What the stages of the pass call it, and the key of the text that the player reads.
    std::string Title() const { return engine::EnumName(questId); }
    void Validate(engine::Problems& problems) const override;

    DESCRIBED(QuestData);
};

/// Finds the quests under "Data/Quests". A look-up that finds none gives an empty reference.
class QuestDatabase {
public:
    static const std::vector<Ref<QuestData>>& AllQuests();
    static Ref<QuestData> GetQuestById(Quest questId);
    static Ref<QuestData> GetQuestByName(std::string_view name);
    /// All different, and fewer than asked when there are no more.
    static std::vector<Ref<QuestData>> GetRandomRepeatableQuests(
        int amount, const std::vector<Ref<QuestData>>& questsToExclude = {});
};

} // namespace trovelle
