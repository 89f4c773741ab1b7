/*
 * Drives a quest manager through its progress calls and checks two results: the events it raises
 * and the text it saves. Both kinds of quest read one all-time counter per quest kind, and each
 * active quest subtracts the count it started from. The order of calls matters, since a quest only
 * remembers the counter as it was when it was handed out.
 */
#include "game/core/save/SaveManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {

namespace {

class Quests : public testing::Test {
protected:
    void SetUp() override {
        Listen(*QuestManager::OnRepeatableQuestComplete, "daily done");
        Listen(*QuestManager::OnRepeatableQuestProgressed, "daily step");
        Listen(*QuestManager::OnMilestoneQuestComplete, "pass done");
        Listen(*QuestManager::OnMilestoneQuestProgressed, "pass step");
    }

    // Names are appended as events fire, so one string shows which were raised and in what order.
    void Listen(Event<Quest>& event, std::string name) {
        event.Add(quests, [this, name](Quest) { heard += name + ";"; });
    }

    std::string Report(Quest quest, int amount) {
        quests->UpdateQuestProgress(quest, amount);
        // Emptying the string here keeps each report to its own update.
        return std::exchange(heard, "");
    }

    Ref<QuestManager> quests = support::Build(R"({ "QuestManager": {} })")->GetComponent<QuestManager>();
    std::string heard;
};

TEST_F(Quests, ADailyCountsFromItsStartAndAMilestoneFromZero) {
    EXPECT_EQ(Report(Quest::PurchaseFurniture, 3), "");
    // The 3 already counted becomes the daily's starting point, while the milestone starts from 0.
    // Of the two kinds asked for here, only PurchaseFurniture reaches the saved text.
    quests->StartCustomActiveQuests({Quest::PurchaseFurniture, Quest::IdolLevel});
    quests->GenerateActiveMilestoneQuests({Quest::PurchaseFurniture}, {4});
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Quests:TrackedQuests")->Value(),
              R"({"repeatableQuests":[{"questId":{"id":7},"progressOnStart":3,"isRedeemed":false,"goal":3}],)"
              R"("milestoneQuests":[{"questId":{"id":7},"progressOnStart":0,"isRedeemed":false,"goal":4}],)"
              R"("allQuests":[{"questId":{"id":7},"allTimeProgress":3}]})");

    // The counter is now 4: the milestone has 4 - 0 of its 4 and is done, the daily 4 - 3 = 1 of
    // its 3.
    EXPECT_EQ(Report(Quest::PurchaseFurniture, 1), "pass done;daily step;pass step;");
    EXPECT_FALSE(quests->IsRepeatableActiveQuestRedeemable(Quest::PurchaseFurniture));
    quests->FinishMilestoneActiveQuest(Quest::PurchaseFurniture);
    // At 6 the daily has 6 - 3 = 3 and is done. The finished milestone is no longer heard from.
    EXPECT_EQ(Report(Quest::PurchaseFurniture, 2), "daily done;daily step;");
    EXPECT_TRUE(quests->IsRepeatableActiveQuestRedeemable(Quest::PurchaseFurniture));
    EXPECT_FALSE(quests->IsMilestoneActiveQuestRedeemable(Quest::PurchaseFurniture));
    // The daily is complete but not redeemed, so the milestone alone is counted.
    EXPECT_EQ(QuestManager::TotalQuestsFinished(), 1);
}

// A saved text may have been written by anyone: a count below nothing in it is none once read, and saved so,
// and a kind's counter at the largest int counts no further.
TEST_F(Quests, AQuestCountsNeitherBelowNothingNorRoundPastTheMost) {
    SaveManager::GetPersistentVariableBase("Quests:TrackedQuests")
        ->SetValueText(
            R"({"repeatableQuests":[{"questId":{"id":7},"progressOnStart":-5,"isRedeemed":false,"goal":3}],)"
            R"("milestoneQuests":[],"allQuests":[{"questId":{"id":7},"allTimeProgress":2147483647},)"
            R"({"questId":{"id":11},"allTimeProgress":-4}]})");
    EXPECT_EQ(quests->GetTrackedQuest(Quest::CleanTrash).allTimeProgress, 0);
    // One more on a full counter leaves it at 2147483647, and the update also writes the data
    // back, with the -5 and the -4 now 0.
    Report(Quest::PurchaseFurniture, 1);
    EXPECT_EQ(SaveManager::GetPersistentVariableBase("Quests:TrackedQuests")->Value(),
              R"({"repeatableQuests":[{"questId":{"id":7},"progressOnStart":0,"isRedeemed":false,"goal":3}],)"
              R"("milestoneQuests":[],"allQuests":[{"questId":{"id":7},"allTimeProgress":2147483647},)"
              R"({"questId":{"id":11},"allTimeProgress":0}]})");
}

TEST_F(Quests, ARefillKeepsProgressAndWritesOnlyAChange) {
    quests->StartCustomActiveQuests({Quest::CleanTrash});
    Report(Quest::CleanTrash, 2);
    // Nine are asked for and three come out: CleanTrash stays first with its progress, and
    // PurchaseClothes, passed last, is not among them.
    quests->GenerateNewRepeatableQuests(9, {Quest::CleanTrash},
                                        {QuestDatabase::GetQuestById(Quest::PurchaseClothes)});

    const auto data = quests->TrackedQuestsData();
    EXPECT_EQ(data.Progress(data.repeatableQuests.at(0)), 2);
    std::vector<Quest> kinds;
    std::ranges::transform(data.repeatableQuests, std::back_inserter(kinds), &ActiveQuest::questId);
    // The order of the new quests is left open, so the kinds are compared as a set.
    EXPECT_TRUE(std::ranges::is_permutation(
        kinds, std::vector({Quest::CleanTrash, Quest::CleanRoom, Quest::PurchaseFurniture})));

    // Added after the setup's own writes, so that it fails on a write by the call below, which
    // already has the three kinds it asks for.
    SaveManager::GetPersistentVariableBase("Quests:TrackedQuests")->ChangeVariableEvent.Add(quests, [] {
        ADD_FAILURE();
    });
    quests->GenerateNewRepeatableQuests(3, kinds);
}

} // namespace

} // namespace trovelle
