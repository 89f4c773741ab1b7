/*
 * Checks a visitor from three sides: the data of a visit, which decides when it is available and
 * what it gives; a walker that follows a path and reports its arrival; and a fan that turns by
 * mirroring itself and swapping two sets. Visits are made from a few JSON fields laid over a
 * shared parcel visit. Rewards are judged by what the inventory holds after them, so the amounts
 * add up over a test.
 */
#include "engine/animation/Animator.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"
#include "game/neighbours/visitors/CharacterAdBaseData.hpp"
#include "game/neighbours/visitors/FanController.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using support::RunSeconds;

Ref<CharacterAdBaseData> Visit(std::string_view fields) {
    // The count gives each visit a path of its own, test/Visit1, then test/Visit2, so that a later
    // one does not replace the asset of an earlier one. In the format below, doubled braces come
    // out as single ones.
    static int made = 0;
    const std::string path = fmt::format("test/Visit{}", ++made);
    support::Provide(path, fmt::format(R"({{ "use": "visitors/visits/Parcel", {} }})", fields));
    return engine::Assets::Require<CharacterAdBaseData>(path);
}

int Owned(std::string_view name) {
    return InventoryDatabase::GetItemByName(name)->GetAmount();
}

TEST(Visitors, AVisitKeepsToItsWindowItsDaysAndItsLevel) {
    // The first of March 2026 is a Sunday, so the first visit is on its day and the one for Monday
    // and Saturday is not.
    NTimeManager::OverwriteCurrentTime(engine::DateTime(2026, 3, 1));
    const auto sunday = Visit(R"("secondsApper": 1, "secondsDesappear": 2, "daysAvailable": ["Sunday"])");
    EXPECT_FALSE(sunday->IsAvailable());
    // Halfway between the visit's first second and its second one.
    RunSeconds(1.5);
    EXPECT_TRUE(sunday->IsAvailable());
    EXPECT_FALSE(Visit(R"("secondsApper": 1, "daysAvailable": ["Monday", "Saturday"])")->IsAvailable());
    EXPECT_FALSE(Visit(R"("secondsApper": 1, "minStageLv": 1)")->IsAvailable());

    support::Build(R"({ "AdCharactersManager": { "activeDebug": true } })");
    // No time is run between this and the earlier check, so the refusal comes from activeDebug
    // alone.
    EXPECT_FALSE(sunday->IsAvailable());
    EXPECT_TRUE(Visit(R"("secondsApper": 5, "secondsDesappear": 10)")->IsAvailable());
}

TEST(Visitors, DrawnRewardsDifferWhileTheyCanAndTheDrawAlwaysEnds) {
    support::Build(R"({ "Camera": {} })");
    support::Build(R"({ "use": "scenes/game/managers/Effects" })");
    const auto pair =
        Visit(R"("inventoryRewards": ["Items/furniture/tulip_vase", "Items/furniture/watering_can"])");
    // The vase grows by exactly one a round only if each pair of draws holds it once. Draws that
    // could repeat would give two or none in some rounds, and eight rounds leave little room for
    // luck.
    for (int round = 1; round <= 8; ++round) {
        pair->GiveReward();
        EXPECT_EQ(Owned("tulip_vase"), round);
    }
    // Two equal entries can never differ, so the draw has to settle for a repeat and give both.
    Visit(R"("inventoryRewards": ["Items/furniture/birdhouse", "Items/furniture/birdhouse"])")->GiveReward();
    EXPECT_EQ(Owned("birdhouse"), 2);
    Visit(R"("inventoryRewards": [])")->GiveReward();
    Visit(R"("giveAleatory": false, "Amount": 3, "inventoryRewards": ["Items/furniture/log_bench"])")
        ->GiveReward();
    EXPECT_EQ(Owned("log_bench"), 3);
}

TEST(Visitors, AWalkerFollowsItsPathFacingTheWayAndANewMoveReplacesTheOld) {
    const auto walker = support::Build(R"({ "BaseMovableCharacter": { "Speed": 2, "dressCharacter": "@Doll" },
        "children": [{ "name": "Doll", "use": "dressing/Doll", "Animator": { "controller": "visitors/Animator" } }] })")
                            ->GetComponent<BaseMovableCharacter>();
    const auto doll = walker->GetNode().Find("Doll");
    std::string arrivals;
    // At speed 2 the first leg of 2 units takes one second, so half a second in the walker is at x
    // = -1. Both legs are done after two seconds.
    walker->MoveToPath({{-2, 0}, {-2, 2}}, {walker, [&] { arrivals += "path "; }}, true);
    RunSeconds(0.5);
    EXPECT_NEAR(walker->GetNode().Position().x, -1, 0.1);
    EXPECT_LT(doll->LocalScale().x, 0);
    RunSeconds(2);
    EXPECT_GT(doll->LocalScale().x, 0) << "going straight up faces right";
    EXPECT_EQ(doll->GetComponent<engine::Animator>()->CurrentState(), "Fan_idle");

    // The next line replaces this move at once, so its callback must stay silent. From (-2, 2) it
    // would need about 6.5 seconds, and the 8 seconds run below would let it be heard if it lived
    // on.
    walker->MoveTo({9, 9, 0}, {walker, [&] { arrivals += "replaced "; }}, true);
    walker->MoveExit({0, 2, 0}, {walker, [&] { arrivals += "exit"; }});
    RunSeconds(8);
    EXPECT_EQ(arrivals, "path exit");
    EXPECT_FALSE(walker->GetNode().ActiveSelf());
}

TEST(Visitors, AFanMirrorsAndShowsTheSetForItsSide) {
    const auto fan = support::Build(R"({ "FanController": { "frontSet": "@Front", "backSet": "@Back" },
        "children": [{ "name": "Front" }, { "name": "Back" }] })");
    using enum CharacterOrientation;
    // The sign does not go by the side alone: right is mirrored for the front set but not for the
    // back one, and left the other way round.
    const std::tuple<CharacterOrientation, float, bool> cases[] = {
        {FrontRight, -1, true}, {BackRight, 1, false}, {BackLeft, -1, false}, {FrontLeft, 1, true}};
    for (const auto& [orientation, scale, front] : cases) {
        fan->GetComponent<FanController>()->SetCharacterOrientation(orientation);
        EXPECT_EQ(fan->LocalScale().x, scale);
        EXPECT_EQ(fan->Find("Front")->ActiveSelf(), front);
        EXPECT_NE(fan->Find("Back")->ActiveSelf(), front);
    }
}

} // namespace

} // namespace trovelle
