/*
 * Checks the neighbour roster against the real cast, against hand-written saves and against
 * made-up neighbours. Each test first calls Boot, which puts a saved text in place, builds the
 * managers that read it and fills the roster member. From there the tests work through the roster
 * or a neighbour's record, and some read the saved variable back to see what was written.
 * Neighbours made by Stranger share one ID, so a save entry for that ID applies to whichever of
 * them a test makes.
 */
#include <fstream>

#include "engine/base/Record.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/neighbours/roster/CharacterIds.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

const std::string varra = "148b7dfe915ed42058853acd184622df";

class Roster : public testing::Test {
protected:
    // Economy and its sessions are built first, then the neighbourhood. The roster member is unset
    // until this has run.
    void Boot(const std::string& saved = "") {
        support::Build(R"({ "use": "scenes/game/managers/Economy", "SessionsManager": {} })");
        // The save has to be in place before the neighbourhood is built, since the roster reads
        // it, and mends it, while starting up.
        VariableKey("Neighbors:Roster").Find()->SetValueText(saved);
        support::Build(R"({ "use": "scenes/game/managers/Neighbourhood" })");
        roster = MirelGameManager::NeighborsManager();
    }

    /// A neighbour outside the roster, with these members.
    static Ref<NeighborData> Stranger(const std::string& members) {
        // The number gives each record a path of its own, so a test that makes several in a loop
        // gets the new one from Require and not one provided earlier.
        static int made = 0;
        const std::string path = "test/Stranger" + std::to_string(++made);
        // The members are spliced in as raw JSON after a comma, so pass at least one, without
        // outer braces. The ID is the same for all strangers.
        support::Provide(path, R"({ "type": "NeighborData", "id": "stranger", "characterName": "GAME_TITLE",
                                    "characterIcon": "portraits/Dog", )" +
                                   members + "}");
        return engine::Assets::Require<NeighborData>(path);
    }

    Ref<NeighborsManager> roster;
};

// Counts the ways small talk can be worded: a say line is one and each or: line below it is one
// more, so a say with two alternatives gives 3. The script must exist, as the located path is
// dereferenced unchecked.
int CountWordingsOfSmallTalk(const ZeltFlowchart& flowchart) {
    std::ifstream script(*engine::Assets::Locate(flowchart.ScriptPath() + ".flow"));
    int wordings = 0;
    for (std::string line; std::getline(script, line);) {
        // Strips the indentation, of spaces only. On a blank line the search gives npos, and
        // erasing that many characters just empties it.
        line.erase(0, line.find_first_not_of(' '));
        wordings += line.starts_with("say") || line.starts_with("or:");
    }
    return wordings;
}

// The cast is fixed, and each of them has a home, is about from the start, chats, and has a story to tell.
TEST_F(Roster, TheCastIsTheNineEachWithAHomeSmallTalkAndAStory) {
    Boot();
    std::set<std::string> owners;
    for (const auto& compact : engine::Assets::LoadAll<CompactData>("compacts")) {
        owners.insert(compact->NeighborID());
    }
    std::set<std::string> cast = {std::string(NeighborData::playerID)};
    for (const CharacterIds each : engine::EnumValues<CharacterIds>()) {
        cast.insert(CharacterIdsExtensions::GetID(each));
    }
    std::set<std::string> ids;
    for (const auto& record : roster->NeighborsInfoDatas()) {
        ids.insert(record->ID());
        // The player belongs to the cast, so the ID is collected above, but needs no home, small
        // talk or story.
        if (record->ID() == NeighborData::playerID) {
            continue;
        }
        const std::string name = record->CharacterName();
        EXPECT_TRUE(owners.contains(record->ID())) << name;
        EXPECT_LE(record->MinSessionsToApper(), 1) << name;
        int beats = 0;
        int smallTalk = 0;
        for (const ActivitiesBehaviour* behaviour : record->AllBehaviours()) {
            const auto flowchart = behaviour->Flowchart();
            if (flowchart && behaviour->behaviourType == BehaviourType::Story) {
                // Beats are numbered from 0 without gaps: Beat0, Beat1 and Beat3 count as 2. The
                // count isn't reset between behaviours, so a second story flowchart carries on
                // from where the first one stopped.
                while (flowchart->HasBlock("Beat" + std::to_string(beats))) {
                    ++beats;
                }
            } else if (flowchart && behaviour->behaviourType == BehaviourType::Random) {
                // The largest flowchart counts, not the sum, so the four wordings have to be
                // together in one.
                smallTalk = std::max(smallTalk, CountWordingsOfSmallTalk(*flowchart));
            }
        }
        EXPECT_GE(beats, 3) << name;
        EXPECT_GE(smallTalk, 4) << name;
    }
    EXPECT_EQ(ids, cast);
}

TEST_F(Roster, FriendshipLevelsCostWhatTheLevelReachedRequires) {
    Boot();
    struct Case {
        int level, given, newLevel, pointsLeft;
    };
    // From level 0, 10 points are enough to rise, yet 25 leave 5, so 20 are taken; with just 10
    // the remainder stops at 0. Two levels out of 60 points take 50. Reaching level 10 takes
    // nothing, and at level 10 points go on adding up without a further rise.
    for (const Case each : {Case{0, 9, 0, 9},
                            {0, 10, 1, 0},
                            {0, 25, 1, 5},
                            {0, 60, 2, 10},
                            {9, 200, 10, 200},
                            {10, 900, 10, 900}}) {
        auto friendship = *engine::FromJson<Friendship>(fmt::format(R"({{"level":{}}})", each.level));
        // The result tells whether a level was gained, not whether the points were accepted: 9
        // points are kept but give false.
        EXPECT_EQ(friendship.GivePoints(each.given), each.newLevel > each.level);
        EXPECT_EQ(friendship.Level(), each.newLevel) << each.given;
        EXPECT_EQ(friendship.Points(), each.pointsLeft) << each.given;
    }
}

// However a save came to hold them (a cheat, an old save, a kept cloud copy), a friendship's counts are read
// as none below nothing, saved so at once, and stop at the largest int rather than wrap as a talk adds to
// them.
TEST_F(Roster, AFriendshipCountsNeitherBelowNothingNorRoundPastTheMost) {
    const std::string most = "2147483647";
    Boot(fmt::format(
        R"({{"neighbors":[{{"ID":"a","Friendship":{{"level":-2,"points":-5,"storyBeat":-1}}}},)"
        R"({{"ID":"b","Friendship":{{"level":{0},"points":{0},"storySubBeat":{0}}}}}],"saveVersion":1}})",
        most));
    // Nothing has been asked of the roster yet, so the mended zeros must have been written during
    // Boot.
    EXPECT_THAT(VariableKey("Neighbors:Roster").Find()->Value(),
                testing::HasSubstr(
                    R"("ID":"a","isInCoop":false,"hasAppeared":false,"Friendship":{"level":0,"points":0,)"));
    const Friendship& mended = roster->GetOrCreateSave("a", "")->Friendship;
    EXPECT_EQ(mended.StoryBeat(), 0);

    // Both counts already stand at the largest int, where adding even one would overflow. The
    // level is just as large and must come through unchanged too.
    roster->GiveFriendshipPoints("b", 1);
    roster->UpdateStoryBeat("b", true);
    const Friendship& full = roster->GetOrCreateSave("b", "")->Friendship;
    EXPECT_EQ(full.Points(), std::numeric_limits<int>::max());
    EXPECT_EQ(full.StorySubBeat(), std::numeric_limits<int>::max());
    EXPECT_THAT(VariableKey("Neighbors:Roster").Find()->Value(),
                testing::HasSubstr(fmt::format(R"("level":{0},"points":{0},)", most)));
}

TEST_F(Roster, AnOldSaveIsMigratedAndLosesItsStaleFavourites) {
    // There is no saveVersion, which marks the save as old, and the date can't be parsed, so the
    // favourites can't count as current.
    Boot(R"({"neighbors":[{"ID":"a","favoriteClothes":[7]}],"reloadClothsDate":"nonsense"})");
    roster->CheckMigrationSave();
    // Loads the record afresh from the variable, which shows that the migration was saved and not
    // just made in memory.
    const auto saved = SavedRecord<NeighborsManager::UserNeighborsData>("Neighbors:Roster").Load();
    EXPECT_EQ(saved.saveVersion, 1);
    EXPECT_TRUE(saved.neighbors.at(0)->hasAppeared);
    EXPECT_TRUE(saved.neighbors.at(0)->favoriteClothes.empty());
}

TEST_F(Roster, FavouritesLastUntilTheirDate) {
    // With saveVersion 1 there is nothing to migrate, so hasAppeared stays false, unlike in the
    // test above. The date lies far ahead, so the favourites are kept.
    Boot(
        R"({"neighbors":[{"ID":"a","favoriteClothes":[7]}],"reloadClothsDate":"2999-01-01T00:00:00","saveVersion":1})");
    roster->CheckMigrationSave();
    EXPECT_EQ(roster->GetOrCreateSave("a", "")->favoriteClothes, std::vector{7});
    EXPECT_FALSE(roster->GetOrCreateSave("a", "")->hasAppeared);
}

TEST_F(Roster, AFriendlyMomentIsFollowedByAWait) {
    Boot();
    const auto neighbor = roster->GetNeighborData(varra);
    EXPECT_TRUE(neighbor->friendCanInteract());
    neighbor->SetNextFriendInteraction();
    // Stops a tenth of an hour short of the wait. The second step completes it, so the moment is
    // possible again as soon as the full time has passed.
    engine::Clock::Advance(engine::TimeSpan::FromHours(roster->FriendshipInteractionTime() - 0.1));
    EXPECT_FALSE(neighbor->friendCanInteract());
    engine::Clock::Advance(engine::TimeSpan::FromHours(0.1));
    EXPECT_TRUE(neighbor->friendCanInteract());
}

TEST_F(Roster, ALatecomerCanBeForcedToAppearButIsNotReady) {
    Boot();
    const auto neighbor = Stranger(R"("minSessionsToAppear": 5)");
    EXPECT_FALSE(neighbor->NeighborCanAppear());
    // Forcing opens the way to appear but leaves the save alone. Readiness follows the saved
    // hasAppeared, which is set by hand below.
    neighbor->ForceAppear = true;
    EXPECT_TRUE(neighbor->NeighborCanAppear());
    EXPECT_FALSE(neighbor->NeighborIsReady());
    neighbor->NeighborSave().hasAppeared = true;
    EXPECT_TRUE(neighbor->NeighborIsReady());
}

TEST_F(Roster, DecisionsSayWhetherABehaviourIsPossible) {
    Boot(R"({"neighbors":[{"ID":"stranger","Friendship":{"level":2,"storyBeat":3}}],"saveVersion":1})");
    // Each text starts with the value of type and goes on with further members. Min and Max name
    // the bound: the saved level 2 passes Min 2 but not Min 1, being above it, and passes Max 1,
    // being at least that. Beat 3 is past 1 in the second StoryBeat case, so it is the sub-beat
    // that fails it. With otherNeighbor the comparison is with that neighbour's save, here still
    // at beat 0, and not with the stranger's 3.
    const std::pair<std::string, bool> cases[] = {
        {R"("FriendshipDecision", "levelCompration": "Min", "friendLevel": 2)", true},
        {R"("FriendshipDecision", "levelCompration": "Min", "friendLevel": 1)", false},
        {R"("FriendshipDecision", "levelCompration": "Max", "friendLevel": 1)", true},
        {R"("FriendshipDecision", "friendLevel": 9, "otherNeighbor": "nobody")", false},
        {R"("StoryBeatDecision", "levelCompration": "Equals", "storyBeat": 3)", true},
        {R"("StoryBeatDecision", "levelCompration": "Max", "storyBeat": 1, "storySubBeat": 2)", false},
        {R"("StoryBeatDecision", "levelCompration": "Equals", "otherNeighbor": ")" + varra + '"', true},
        {R"("TutorialDecision", "tutorialsVar": [{ "tutorialKey": "Buy" }])", false},
        {R"("TutorialDecision", "tutorialsVar": [{ "tutorialKey": "Buy", "Not": true }])", true},
        {R"("HourDecision", "internalHour": { "lapse": [] })", false},
        {R"("PivotAvailableDecision")", false},
    };
    for (const auto& [decision, holds] : cases) {
        const auto neighbor =
            Stranger(R"("behaviours": [{ "Name": "It", "decisions": [{ "type": )" + decision + "}] }]");
        // The stranger has a single behaviour, so a null result means that its decision failed.
        EXPECT_EQ(neighbor->GetBehaviour() != nullptr, holds) << decision;
    }
}

TEST_F(Roster, BehavioursAreDrawnByTypeAndWeight) {
    Boot();
    const auto neighbor = Stranger(R"("behaviours": [
        { "Name": "Rare", "priority": -3 }, { "Name": "Usual", "priority": 5 },
        { "Name": "Lesson", "isTutorial": true }, { "Name": "Tale", "behaviourType": "Story" }])");
    std::map<std::string, int> drawn;
    for (int draw = 0; draw < 700; ++draw) {
        ++drawn[neighbor->GetRandomBehaviourFromType(BehaviourType::Random, false)->Name];
    }
    // One draw in seven goes to Rare, so a negative priority still leaves a chance. The spread
    // over 700 draws is about 9, which makes 40 wide enough for chance not to fail the test.
    EXPECT_NEAR(drawn["Rare"], 100, 40);
    // The two add up to all draws, so neither the tutorial nor the story was ever drawn as Random.
    EXPECT_EQ(drawn["Rare"] + drawn["Usual"], 700);
    // With true as the second argument the story comes first, even though Random is asked for.
    EXPECT_EQ(neighbor->GetRandomBehaviourFromType(BehaviourType::Random, true)->Name, "Tale");
    EXPECT_EQ(neighbor->GetRandomBehaviourFromType(BehaviourType::Task, false), nullptr);
    // A tutorial is left out of the draw but can still be fetched by its name.
    EXPECT_NE(neighbor->GetBehaviourFromID("Lesson"), nullptr);
}

} // namespace
} // namespace trovelle
