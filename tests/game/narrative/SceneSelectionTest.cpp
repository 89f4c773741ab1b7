/*
 * Checks which activities a scene shows when it is entered. AddActivity provides activity
 * documents, Enter changes the scene and Present reads back the local numbers of what was
 * generated. A selection is remembered for the hour, so the tests go by way of the empty shed
 * before entering the garden again, and move the clock to end the hour. Forced ids, waiting
 * activities and calls from a conversation override the usual rules.
 */
#include <gmock/gmock.h>

#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/exclusions/NActivityExclusionsManager.hpp"
#include "game/narrative/scenes/NSceneController.hpp"
#include "game/narrative/scenes/NSceneManager.hpp"
#include "game/narrative/state/NActivitiesAppearDates.hpp"
#include "game/narrative/state/OverwrittenWaitActivity.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::Json;
using engine::TimeSpan;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Two scenes of the test's own follow the game's.
constexpr int garden = 90;
constexpr int shed = 91;

/// An activity of the garden that may appear all day; other activities call it "activities/test/<number>".
void AddActivity(int number, std::string_view rules = "{}", std::string character = "") {
    Json exclusions = Json::Parse(rules);
    // Tests that pass an empty timeInterval keep it, which leaves no hour in which the activity
    // may appear by itself; it then needs forcing or a call.
    if (!exclusions.Find("timeInterval")) {
        exclusions.Set("timeInterval", Json::Parse(R"({"intervals": [{"end": 23}]})"));
    }
    Json activity =
        Json::Object({{"type", character.empty() ? "NBasicActivityData" : "NCharacterActivityData"},
                      {"id", garden * 1000 + number},
                      {"exclusions", exclusions},
                      {"controller", Json::Parse(R"({"NActivityController": {}})")}});
    // Activities given the same name refer to the same character document, which is what makes
    // them clash.
    if (!character.empty()) {
        support::Provide("test/" + character,
                         R"({"type": "ZeltCharacter", "nameText": ")" + character + "\"}");
        activity.Set("characters", Json::Array({"test/" + character}));
    }
    engine::Assets::Provide("activities/test/" + std::to_string(number), activity);
}

std::vector<int> Present() {
    std::vector<int> numbers;
    for (const auto& activity : NSceneManager::CurrentScene()->GeneratedActivities()) {
        numbers.push_back(activity->LocalId());
    }
    return numbers;
}

std::vector<int> Enter(int scene, const std::vector<int>& forcedIds = {}) {
    NSceneManager::ChangeToSceneWithoutTransition(scene, forcedIds, true);
    support::RunFrames();
    return Present();
}

class SceneSelection : public testing::Test {
    void SetUp() override {
        support::Provide("ActivityDatabase/090_Garden", R"({"type": "NBasicSceneData"})");
        support::Provide("ActivityDatabase/091_Shed", R"({"type": "NBasicSceneData"})");
    }
};

TEST_F(SceneSelection, StaysTheSameWithinTheHourAndChangesAfterIt) {
    // With twenty activities at even odds, two independent selections match about once in a
    // million, so equal sets mean a remembered choice and different ones a new draw.
    for (int number = 1; number <= 20; ++number) {
        AddActivity(number, R"({"alwaysShow": false, "showProbability": 50})");
    }
    const auto first = Enter(garden);
    Enter(shed);
    engine::Clock::Shift(TimeSpan::FromMinutes(59));
    EXPECT_EQ(Enter(garden), first);
    Enter(shed);
    engine::Clock::Shift(TimeSpan::FromMinutes(2));
    EXPECT_NE(Enter(garden), first);
}

TEST_F(SceneSelection, ShowsOnlyWhatItsRulesAllowUnlessForcedToUnlock) {
    AddActivity(1);
    AddActivity(2, R"({"timeInterval": {}})");
    AddActivity(3, R"({"timeInterval": {"intervals": [{"start": 11, "end": 12}]}})");
    AddActivity(4, R"({"availabilityMode": "WaitForAppearDateSet"})");
    AddActivity(5, R"({"alwaysShow": false, "showProbability": 0})");
    AddActivity(6, R"({"requiredSMVariables": [{"variableGUID": "User:Zone", "comparedValue": "7"}]})");
    AddActivity(7, R"({"requiredActivities": ["activities/test/2"]})");
    AddActivity(8, R"({"optionalRequiredActivities": ["activities/test/3", "activities/test/1"]})");
    // The clock reads 10:00, so 3 is too early; 2 has no hours, 4 no date, 5 no chance and 6 no
    // matching variable. 7 falls with 2, which it requires, but 8 needs just one of its two and
    // finds 1.
    EXPECT_THAT(Enter(garden), UnorderedElementsAre(1, 8));

    Enter(shed);
    NActivitiesAppearDates::AddDate(90004, NDateRange::Default());
    // Forcing 2 also brings in 7, which requires it, and 4 now has its date. 3, 5 and 6 remain
    // out.
    NActivityExclusionsManager::AddForcedActivity(NActivityDatabase::GetActivityById(90002));
    EXPECT_THAT(Enter(garden), UnorderedElementsAre(1, 2, 4, 7, 8));
}

TEST_F(SceneSelection, ForcedActivitiesWinClashesUntilTheHourEnds) {
    AddActivity(1, "{}", "Pemma");
    AddActivity(
        2,
        R"({"timeInterval": {}, "overwrittenActivities": ["activities/test/3"], "excludedActivities": ["activities/test/4"]})",
        "Pemma");
    AddActivity(3, R"({"timeInterval": {}})");
    AddActivity(4);
    // Forced 2 takes Pemma from 1, shuts out 4 and brings in 3, although 3 has no hours of its
    // own. The id 90999 belongs to no activity and is passed over.
    EXPECT_THAT(Enter(garden, {90002, 90999}), ElementsAre(2, 3));
    Enter(shed);
    // No ids are forced this time; the earlier choice still holds for the hour.
    EXPECT_THAT(Enter(garden), ElementsAre(2, 3));

    Enter(shed);
    engine::Clock::Shift(TimeSpan::FromHours(1));
    EXPECT_THAT(Enter(garden), UnorderedElementsAre(1, 4));
    EXPECT_EQ(NSceneManager::CurrentScene()->FocusedActivity(),
              NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(90001));
}

TEST_F(SceneSelection, AnAddedActivityReplacesItsCharacterAndIsThereOnReturn) {
    AddActivity(1, "{}", "Pemma");
    AddActivity(2, R"({"timeInterval": {}})", "Pemma");
    Enter(garden);
    NSceneManager::CurrentScene()->LoadAcitivitiesWithoutTransition({90002});
    // Both activities use Pemma, so adding 2 removes 1 instead of showing her twice.
    EXPECT_THAT(Present(), ElementsAre(2));
    Enter(shed);
    EXPECT_THAT(Enter(garden), ElementsAre(2));
}

TEST_F(SceneSelection, AWaitActivityCapturesEveryChangeUntilItEnds) {
    AddActivity(1);
    AddActivity(2, R"({"appearMode": "OnlyShowThis"})");
    // Only an activity marked OnlyShowThis is accepted as something to wait on; 90001 is not.
    EXPECT_FALSE(OverwrittenWaitActivity::Overwrite(90001, TimeSpan::FromMinutes(5)));
    EXPECT_TRUE(OverwrittenWaitActivity::Overwrite(90002, TimeSpan::FromMinutes(5)));
    // The five minutes are over, yet entering the shed still leads to the waiting activity: the
    // time running out does not end the override, EndOverwrite does.
    engine::Clock::Shift(TimeSpan::FromMinutes(6));
    EXPECT_THAT(Enter(shed), ElementsAre(2));

    OverwrittenWaitActivity::EndOverwrite();
    EXPECT_THAT(Enter(shed), ElementsAre());
}

TEST_F(SceneSelection, AConversationCallsActivitiesByReloadingAddingOrMovingToTheirScene) {
    AddActivity(1);
    AddActivity(2, R"({"timeInterval": {}})");
    const auto chart = Node::Create("Chart")->AddComponent<ZeltFlowchart>();
    chart->LoadText(R"(
        == Reload
        CallActivity [90002]
        == Add
        CallActivity [90002] keepActivities=true
        == Elsewhere
        CallActivity [90002 91001])");
    // Whether the first activity's controller stayed the same through the call.
    const auto kept = [&](const char* block) {
        // Comparing controllers tells a reload, which builds new ones, from an addition, which
        // leaves the present ones in place.
        const auto before = NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(90001);
        chart->ExecuteBlock(block);
        // The call is given five seconds to finish, where a direct entry needs a single frame.
        support::RunSeconds(5);
        return NSceneManager::CurrentScene()->GetGeneratedActivityControllerById(90001) == before;
    };
    Enter(garden);
    EXPECT_FALSE(kept("Reload"));
    EXPECT_THAT(Present(), UnorderedElementsAre(1, 2));
    Enter(shed);
    Enter(garden);
    EXPECT_TRUE(kept("Add"));
    EXPECT_THAT(Present(), UnorderedElementsAre(1, 2));
    Enter(shed);
    // Called from the shed, the list leads to the garden, the scene of its first id; no activity
    // was added for 91001. The result is dropped because the shed holds no 90001 to compare.
    kept("Elsewhere");
    EXPECT_EQ(NSceneManager::CurrentScene()->SceneData()->Id(), garden);
    EXPECT_THAT(Present(), UnorderedElementsAre(1, 2));
}

} // namespace
} // namespace trovelle
