/*
 * Drives the task manager through new days, cooldowns, purchases, changes of clothes, flowchart
 * talks and damaged saves, then checks both the live records and the text saved for them. The
 * fixture builds the managers and the task notice before it calls Initilize, and the tests call
 * Initilize again wherever a zone change, a later time or an edited save has to take effect. Time
 * moves only by shifting the engine's clock, and events are raised by hand. The closing tests work
 * on records and card values alone, without the fixture.
 */
#include <regex>

#include <gmock/gmock.h>

#include "engine/base/Record.hpp"
#include "engine/flowchart/Flowchart.hpp"
#include "game/dressing/wardrobe/DressingItem.hpp"
#include "game/economy/store/StoreFurniture.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/phonecards/TaskCardManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::TimeSpan;

class Tasks : public testing::Test {
protected:
    void SetUp() override {
        for (const char* manager : {"Economy", "FurnitureDatabase", "Neighbourhood"}) {
            support::Build(fmt::format(R"({{ "use": "scenes/game/managers/{}" }})", manager));
        }
        support::Build(R"({ "use": "hud/parts/TaskNotice" })");
        // The limit of three is set here rather than left to the scene, since the new day's test
        // counts the turns that remain under it.
        tasks =
            support::Build(
                R"({ "use": "scenes/game/managers/Tasks", "NeighborTaskManager": { "maxNumberTask": 3 } })")
                ->GetComponent<NeighborTaskManager>();
        tasks->Initilize();
    }

    /// A story's task shows no reward, and so needs no screens.
    TaskRecord Give(const std::string& taskID, const std::string& neighbor,
                    BehaviourType type = BehaviourType::Story, bool isTutorial = false) {
        // The record is fetched after the task is made, so a test holds the one the manager keeps
        // and can change its state directly.
        tasks->CreateTask({.taskID = taskID}, neighbor, "Behaviour", type, false, isTutorial);
        return tasks->GetTrackerTask(taskID, neighbor);
    }

    StatusTask StatusAfter(TimeSpan time, const std::string& neighbor) {
        // Shifts add up: a call with 19 seconds and then one with 1 second stand 20 seconds after
        // the start. Initilize must follow the shift for the status to be judged at the new time.
        engine::Clock::Shift(time);
        tasks->Initilize();
        return tasks->GetTrackerTaskFromNeighbor(neighbor)->status;
    }

    Ref<NeighborTaskManager> tasks;
};

TEST_F(Tasks, ANewDayKeepsStoriesAndLessonsAndGivesOutOnlyTheFreeTurns) {
    // Five known neighbours are more than the three turns allowed, so the limit decides how many
    // get one, not a lack of candidates.
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        MirelGameManager::NeighborsManager()->GetOrCreateSave(id, id);
    }
    // A story, a lesson and an ordinary task: only the last may be dropped when the day turns.
    Give("Survey", "a");
    Give("Survey", "b", BehaviourType::Task, true);
    Give("Survey", "c", BehaviourType::Task);
    engine::Clock::Shift(TimeSpan::FromDays(1));
    tasks->Initilize();

    std::vector<std::string> kinds;
    for (const TaskRecord& task : tasks->TrackedTaskSave().ActiveTask) {
        kinds.push_back(task->ID);
    }
    // The story and the lesson keep two of the three turns, so 3 - 2 = 1 new one is given out,
    // with no kind chosen yet.
    EXPECT_THAT(kinds, testing::ElementsAre("Survey", "Survey", "None"));
    EXPECT_FALSE(tasks->GetTrackerTask("Survey", "c"));
    // The next renewal falls at the midnight that ends the shifted day, whatever the hour of the
    // reload.
    EXPECT_EQ(tasks->TrackedTaskSave().ReloadDate(), NTimeManager::CurrentTime().Date().AddDays(1));
}

TEST_F(Tasks, CooldownsGrowWithEachTaskAndStopAtTheLastRow) {
    // The wait grows with the number of tasks finished, which must outlast each new Give; were it
    // reset, every round would wait 20 seconds. The second 3600 is past the last row and stays
    // there.
    for (const int seconds : {20, 90, 300, 900, 3600, 3600}) {
        Give("Survey", "a");
        tasks->ComplateTask("Survey", "a", 0);
        EXPECT_EQ(tasks->GetNextTaskTime(), NTimeManager::CurrentTime().AddSeconds(seconds));
    }
}

TEST_F(Tasks, AFinishedTaskIsNeverFinishedAgain) {
    Give("Survey", "a");
    tasks->ComplateTask("Survey", "a", 0);
    // None of these three calls may touch a completed record. A second finish that counted would
    // move the wait on from 20 seconds to 90, and the neighbour would still be resting at the 20
    // seconds checked below.
    tasks->AcceptTask("Survey", "a");
    tasks->RejectTask("Survey", "a");
    tasks->ComplateTask("Survey", "a", 0);
    EXPECT_EQ(StatusAfter(TimeSpan::FromSeconds(19), "a"), StatusTask::Completed);
    EXPECT_EQ(StatusAfter(TimeSpan::FromSeconds(1), "a"), StatusTask::Pending);

    // A turn whose cooldown has run out is closed to the same calls until a new task is given, so
    // the one use already counted stays one.
    tasks->AcceptTask("Survey", "a");
    tasks->RejectTask("Survey", "a");
    tasks->ComplateTask("Survey", "a", 0);
    const TaskRecord task = tasks->GetTrackerTask("Survey", "a");
    EXPECT_EQ(task->status, StatusTask::Pending);
    EXPECT_EQ(task->cooldownUses, 1);
}

TEST_F(Tasks, AnEventCountsOnceOnTheLiveRecordHoweverOftenTheZoneChanges) {
    const int wanted = Give("BuyFurniture", "a")->RequestedItem;
    Give("BuyMultipleFurnitures", "b");
    // Each round stands for an arrival in a zone. A listener left over from an earlier round would
    // count the purchase again, or count it on a record no longer in the list.
    for (int zone = 0; zone < 3; ++zone) {
        tasks->Initilize();
        tasks->ResumeTask("BuyFurniture", "a", StatusTask::Accepted);
    }
    // Another item goes first, to show that only the requested one counts.
    StoreFurniture::OnItemPurchased->Raise(wanted + 1);
    StoreFurniture::OnItemPurchased->Raise(wanted);
    // Loading again before the check shows that the count was saved and not merely held in memory.
    tasks->Initilize();
    EXPECT_EQ(tasks->returnCurrentStatus("BuyFurniture", "a"), 1);
    EXPECT_EQ(tasks->returnCurrentStatus("BuyMultipleFurnitures", "b"), 0) << "it was never accepted";

    tasks->ComplateTask("BuyFurniture", "a", 0);
    // The same purchase after the finish must leave the count at 1.
    StoreFurniture::OnItemPurchased->Raise(wanted);
    EXPECT_EQ(tasks->returnCurrentStatus("BuyFurniture", "a"), 1);
}

// Each asks for its own kind of clothing, and one that is already done keeps nobody else from progress.
TEST_F(Tasks, AChangeOfClothesCountsForEachAcceptedTaskThatAskedForIt) {
    const auto give = [this](const std::string& neighbor, int mask) {
        const auto wish =
            engine::Json::Parse(fmt::format(R"({{"useSpecific": true, "optionsMask": {}}})", mask));
        tasks->CreateTask({.taskID = "PlayerChangeOutfit", .Value = wish}, neighbor, "Behaviour",
                          BehaviourType::Story, false, false);
        return tasks->GetTrackerTask("PlayerChangeOutfit", neighbor);
    };
    // Mask 6 is the bits 2 and 4 together, and 16 shares no bit with it.
    const TaskRecord done = give("a", 6);
    const TaskRecord hat = give("b", 6);
    const TaskRecord shoes = give("c", 16);
    const TaskRecord unaccepted = give("d", 6);
    for (const char* neighbor : {"a", "b", "c"}) {
        tasks->AcceptTask("PlayerChangeOutfit", neighbor);
    }
    // Brings the first task to its goal while it is still accepted, so the event meets a full
    // record before those that can move.
    done->Current = done->Goal;

    // 2 is only one of the two bits in 6, so no task moves yet.
    DressingItem::onUpdateItem->Raise(2);
    EXPECT_EQ(hat->Current, 0) << "only the whole of the mask will do";
    DressingItem::onUpdateItem->Raise(6);
    EXPECT_EQ(done->Current, 1);
    EXPECT_EQ(hat->Current, 1);
    EXPECT_EQ(shoes->Current, 0);
    EXPECT_EQ(unaccepted->Current, 0);
    // No step here asks for a save, so the new count must reach the saved text through the event
    // itself.
    EXPECT_THAT(VariableKey("Tasks:Tracked").Find()->Value(), testing::HasSubstr(R"("Current":1,)"));
}

TEST_F(Tasks, ARecordWithoutItsKindIsNeitherAcceptedNorFinished) {
    Give("Survey", "a");
    // The record now names a kind that the manager has no asset for, as a save may after its
    // content is gone.
    tasks->GetTrackerTask("Survey", "a")->ID = "Forgotten";
    tasks->AcceptTask("Forgotten", "a");
    tasks->ComplateTask("Forgotten", "a", 0);
    const TaskRecord task = tasks->GetTrackerTaskFromNeighbor("a");
    EXPECT_EQ(task->status, StatusTask::Received);
    EXPECT_TRUE(task->cooldownEndTime.empty()) << "no cooldown, so nothing was paid";
}

// The conversation goes on in the block that the comparison names, and leaves nothing running behind it.
TEST_F(Tasks, ATalkAboutATaskSavesItsCountAndNeverHangs) {
    Give("Survey", "a");
    const auto flowchart = engine::Node::Create("Chart")->AddComponent<engine::Flowchart>();
    // Init adds one to the record's count, reads the count into a variable, and lets the
    // comparison pick the block to go on in: 1 leads to One, 2 to Two, anything else to Other.
    flowchart->LoadText(R"(
        var Count = 0
        var Reached = ""
        == Init
        NeighborTask_UpdateTask addCurrent=1
        NeighborTask_CurrentStatus valueID=$Count
        CompareTaskStatus $Count One Two Other
        == One
        set $Reached = "One"
        == Two
        set $Reached = "Two"
        == Other
        set $Reached = "Other")");
    flowchart->SetStringVariable("NeighborID", "a");
    // The first Survey counts to 1 and the last to 2, so Reached ends as Two. Missing has no
    // record in between; its talk must still come to an end, and must not disturb the count.
    for (const char* task : {"Survey", "Missing", "Survey"}) {
        flowchart->SetStringVariable("TaskID", task);
        EXPECT_TRUE(flowchart->ExecuteBlock("Init")) << task;
        support::RunFrames(2);
        // A command that never handed control on would leave its block executing, and is caught
        // here.
        EXPECT_FALSE(flowchart->HasExecutingBlocks()) << task;
    }
    EXPECT_EQ(flowchart->GetVariable<std::string>("Reached"), "Two");
    EXPECT_THAT(VariableKey("Tasks:Tracked").Find()->Value(), testing::HasSubstr(R"("Current":2,)"));
}

// A saved text may have been written by anyone: a count below nothing in it is none once read, and saved so,
// and a task's count at the largest int counts no further as a talk adds to it.
TEST_F(Tasks, ATaskCountsNeitherBelowNothingNorRoundPastTheMost) {
    Give("Survey", "a");
    VariableBase& saved = *VariableKey("Tasks:Tracked").Find();
    // Only the saved text is changed, not the live record, so the values take effect when
    // Initilize reads them.
    saved.SetValueText(
        std::regex_replace(std::regex_replace(saved.Value(), std::regex(R"("Current":0)"), R"("Current":-7)"),
                           std::regex(R"("cooldownUses":\d+)"), R"("cooldownUses":-5)"));
    tasks->Initilize();
    const TaskRecord task = tasks->GetTrackerTask("Survey", "a");
    EXPECT_EQ(task->Current, 0);
    EXPECT_EQ(task->cooldownUses, 0);
    // The corrected numbers are written back by the load itself, so the negative ones do not
    // return with the next start.
    EXPECT_THAT(saved.Value(), testing::HasSubstr(R"("Current":0,)"));
    EXPECT_THAT(saved.Value(), testing::HasSubstr(R"("cooldownUses":0})"));

    // One more would overflow a signed int, which is undefined in C++, so the addition has to stop
    // at the limit.
    task->Current = std::numeric_limits<int>::max();
    const auto flowchart = engine::Node::Create("Chart")->AddComponent<engine::Flowchart>();
    flowchart->LoadText("== Init\nNeighborTask_UpdateTask addCurrent=1");
    flowchart->SetStringVariable("NeighborID", "a");
    flowchart->SetStringVariable("TaskID", "Survey");
    EXPECT_TRUE(flowchart->ExecuteBlock("Init"));
    support::RunFrames(2);
    EXPECT_EQ(task->Current, std::numeric_limits<int>::max());
    EXPECT_THAT(saved.Value(), testing::HasSubstr(R"("Current":2147483647,)"));
}

// A post of no status, as a stranger's kept copy may hold, leaves the posts unreadable: they are drawn again
// rather than leave the feed empty until the next day.
TEST_F(Tasks, PostsThatCannotBeReadAreDrawnAgain) {
    VariableBase& saved = *VariableKey("Tasks:FeedPosts").Find();
    saved.SetValueText(R"({"currentPost":[{"id":"BestSeat","contentKey":"Survey_BestSeat","status":99}]})");
    tasks->Initilize();
    EXPECT_THAT(tasks->TrackerFacePlaceSave().currentPost, testing::Not(testing::IsEmpty()));
    // The newly drawn posts must also replace the unreadable text in the save, or each load would
    // meet it again.
    EXPECT_THAT(saved.Value(), testing::Not(testing::HasSubstr("99")));
}

// The next save then holds the date that was read, and only the date that was read.
TEST(TaskRecords, AnEmptyDateIsWrittenBackAsTheMinimumDateWhenItIsRead) {
    constexpr std::string_view minimum = "0001-01-01T00:00:00.0000000";
    NeighborTrackeableTask task;
    // This call matters beyond its answer: reading the empty date is what fills it in, and the
    // JSON below depends on it.
    EXPECT_FALSE(task.IsOnCooldown());
    EXPECT_THAT(engine::ToJson(task), testing::HasSubstr(fmt::format(R"("cooldownEndTime":"{}")", minimum)));

    UserTrackedTask list;
    // Reading one date fills in that one alone: dateReloadTaks stays empty in the text until
    // ReloadDate is called further down.
    EXPECT_EQ(list.DateNotify(), engine::DateTime::MinValue());
    EXPECT_THAT(engine::ToJson(list),
                testing::HasSubstr(fmt::format(R"("dateReloadTaks":"","dateNotify":"{}")", minimum)));
    EXPECT_EQ(list.ReloadDate(), engine::DateTime::MinValue());
    EXPECT_THAT(engine::ToJson(list), testing::HasSubstr(fmt::format(R"("dateReloadTaks":"{}")", minimum)));
}

TEST(TaskCard, ReadsOneItemAsWellAsAList) {
    // Ids may be text or numbers, even in one list, and a lone value reads as a list of one. A
    // missing key, or a value such as Park that is not JSON, gives an empty list and no error.
    const std::pair<const char*, std::vector<int>> cases[] = {{R"({"Item": ["101", 205]})", {101, 205}},
                                                              {R"({"Item": "7"})", {7}},
                                                              {R"({"Other": [1]})", {}},
                                                              {"Park", {}},
                                                              {"", {}}};
    for (const auto& [value, ids] : cases) {
        EXPECT_EQ(TaskCardManager::GetRequiredItemsIds({.Value = value}, "Item"), ids) << value;
    }
}

} // namespace
} // namespace trovelle
