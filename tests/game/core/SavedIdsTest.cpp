#include <gtest/gtest.h>

#include "engine/base/Record.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/neighbours/avatar/PlayerAvatarData.hpp"
#include "game/phone/feed/UserTrackerPosts.hpp"
#include "game/phone/mailbox/MailBoxMessage.hpp"
#include "game/progression/quests/TrackedQuestsData.hpp"
#include "game/tasks/records/UserTrackedTask.hpp"

namespace trovelle {
namespace {

template <class T>
std::string Reread(std::string_view text) {
    return engine::ToJson(*engine::FromJson<T>(text));
}

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    return at == text.npos ? text : text.replace(at, from.size(), to);
}

struct Case {
    std::string (*reread)(std::string_view);
    std::string written;
    /// Each a piece of the written text and what a stranger put in its place.
    std::vector<std::pair<std::string_view, std::string_view>> strange;
};

// Anyone may have written a saved text, a kept cloud copy too. Whatever the game writes reads back unchanged;
// an id or a kind that names nothing, or a goal that no play could reach, leaves the text unreadable, as one
// of the wrong type does, rather than show a quest by its number, pay for it at once or ask for a thing that
// does not exist.
TEST(SavedRecords, AnIdOrAKindBeyondAnyLeavesTheTextUnreadable) {
    const Case cases[] = {
        {&Reread<TrackedQuestsData>,
         R"({"repeatableQuests":[{"questId":{"id":11},"progressOnStart":0,"isRedeemed":false,"goal":8}],)"
         R"("milestoneQuests":[{"questId":{"id":3},"progressOnStart":0,"isRedeemed":false,"goal":1}],)"
         R"("allQuests":[{"questId":{"id":19},"allTimeProgress":3}]})",
         {{R"({"id":11})", R"({"id":2147483647})"},
          {R"({"id":3})", R"({"id":-1})"},
          {R"({"id":19})", R"({"id":0})"},
          {R"("goal":8)", R"("goal":-3)"}}},
        {&Reread<UserTrackedTask>,
         R"({"dateReloadTaks":"2026-03-03T00:00:00.0000000+00:00","dateNotify":"","ActiveTask":[{"ID":"None",)"
         R"("tID":0,"NeighborID":"148b7dfe915ed42058853acd184622df","ActivityID":"None","Value":"","Current":0,)"
         R"("Goal":0,"RequestedItem":0,"RequestedItems":[],"autoAccept":false,"status":4,"behaviourType":2,)"
         R"("isTutorial":false,"cooldownEndTime":"","cooldownUses":0}],"storyTaskOwners":[],"usedTask":[],)"
         R"("usedNeighbors":[]})",
         {{R"("RequestedItem":0)", R"("RequestedItem":-1)"},
          {R"("status":4)", R"("status":99)"},
          {R"("behaviourType":2)", R"("behaviourType":-1)"}}},
        {&Reread<UserTrackerPosts>,
         R"({"currentPost":[{"id":"BestSeat","contentKey":"Survey_BestSeat",)"
         R"("author":"6fdbaf4c7388beb44b3b5875638410f3","status":0,"jsonInfo":""}]})",
         {{R"("status":0)", R"("status":99)"}}},
        {&Reread<MailBoxMessageSaveData>,
         R"({"titleMessage":"Welcome home!","messageContent":"Here are both.","unlockDate":"","unlockAfter":0,)"
         R"("messageSeen":false,"rewardClaimed":false,"image":"","character":0,"rewards":[{"rewardType":0,)"
         R"("rewardId":"","rewardAmount":60},{"rewardType":2,"rewardId":"10101008","rewardAmount":0}]})",
         {{R"("rewardType":0)", R"("rewardType":99999)"}, {R"("character":0)", R"("character":-1)"}}},
        {&Reread<RoomsManager::UserRoomsData>,
         R"({"rooms":[{"roomInventoryId":1000002,"isUnlocked":true,"isRepaired":false,"isCompleted":false,)"
         R"("dateToUnlock":"","startDateUnlock":""}]})",
         {{R"("roomInventoryId":1000002)", R"("roomInventoryId":-1)"}}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.reread(each.written), each.written);
        for (const auto& [from, to] : each.strange) {
            const std::string text = Replaced(each.written, from, to);
            EXPECT_THROW(each.reread(text), engine::JsonError) << text;
        }
    }
}

// A position beyond what a float holds is the farthest that one does, from where the avatar is led back like
// from any place where it cannot stand, rather than infinite, where its shape could not be placed.
TEST(SavedRecords, APositionIsNeverInfinite) {
    constexpr float most = std::numeric_limits<float>::max();
    const auto avatar = engine::FromJson<PlayerAvatarData>(
        R"({"position":{"x":1e308,"y":-3.5e38,"z":10.0},"rotation":0,"myName":"Ana","activity":""})");
    EXPECT_EQ(avatar->Position(), Vec3(most, -most, 10));
    EXPECT_EQ(avatar->MyName(), "Ana");
    const std::string written =
        R"({"position":{"x":-4.0,"y":0.5,"z":10.0},"rotation":0,"myName":"","activity":""})";
    EXPECT_EQ(Reread<PlayerAvatarData>(written), written);
}

// A copy, a snapshot or a cheat may name the avatar with any text, which the neighbours' words then show:
// twelve lines of it had stood over the say window and past the screen, and 200 accents on one letter risen
// as a stroke to the top of it.
TEST(SavedRecords, TheAvatarsNameIsShownAsTheNameFieldCouldHaveTypedIt) {
    const std::pair<std::string, std::string> names[] = {
        {"Ana", "Ana"},
        {"", "Player"},
        {"Bo\nBo\nBo\nBo", "Bo Bo Bo Bo"},
        {std::string(200, 'W'), std::string(PlayerAvatarData::longestName, 'W')},
        {"B\u0301\u0301\u0301\u0301\u0301\u0301o", "B\u0301\u0301\u0301o"},
        {"\n\t\x1b", "Player"},
        {"Zoë <b>", "Zoë <b>"},
    };
    for (const auto& [saved, shown] : names) {
        const auto avatar =
            engine::FromJson<PlayerAvatarData>(engine::Json::Object({{"myName", saved}}).Dump());
        EXPECT_EQ(avatar->MyName(), shown) << testing::PrintToString(saved);
        EXPECT_EQ(avatar->HasName(), shown != "Player") << testing::PrintToString(saved);
    }
}

// A gift pays, and never takes: an amount below nothing is read as none.
TEST(SavedRecords, ALettersGiftBelowNothingPaysNothing) {
    const auto letter = engine::FromJson<MailBoxMessageSaveData>(
        R"({"rewards":[{"rewardType":0,"rewardAmount":-2147483648},{"rewardType":1,"rewardAmount":5}]})");
    ASSERT_EQ(letter->rewards.size(), 2);
    EXPECT_EQ(letter->rewards[0].rewardAmount, 0);
    EXPECT_EQ(letter->rewards[1].rewardAmount, 5);
}

} // namespace
} // namespace trovelle
