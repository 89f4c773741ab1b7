#include <gmock/gmock.h>

#include "engine/ui/text/Text.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/notice/TaskNotifyPopup.hpp"
#include "support/Frames.hpp"
#include "support/Home.hpp"

namespace trovelle {
namespace {

/// The HUD's task notice beside Varra, who may be asked for by the records it shows.
class Notice : public testing::Test {
protected:
    void SetUp() override {
        varra = support::VarraAtHome();
        support::RunFrames();
        notice = MirelGameManager::TaskNotifyPopup();
    }

    /// Varra's wish to have the home furnished, counted so far.
    TaskRecord Record(StatusTask status, int current, std::string id = "DecorateHome") const {
        auto task = std::make_shared<NeighborTrackeableTask>();
        task->ID = std::move(id);
        task->NeighborID = varra->ID();
        task->status = status;
        task->Current = current;
        task->Goal = 3;
        return task;
    }

    /// Empty while the notice is not shown.
    std::string Text() const {
        if (!notice->GetNode().Find("Pop/Plate")->ActiveSelf()) {
            return "";
        }
        return notice->GetNode().Find("Pop/Plate/Progress/Label")->GetComponent<engine::Text>()->GetText();
    }

    /// Orlene beside Varra, for a second giver who is about.
    Ref<NeighborInteractionController> AddOrlene() const {
        const auto orlene = support::Build(R"({ "use": "characters/Neighbor",
            "NeighborInteractionController": { "neighborData": "neighbours/orlene" } })")
                                ->GetComponent<NeighborInteractionController>();
        support::RunFrames();
        return orlene;
    }

    Ref<NeighborInteractionController> varra;
    Ref<TaskNotifyPopup> notice;
};

// A favour that counts only once it is taken on names who asks it while it is offered, and is not shown once
// put off, since she asks nothing until the next day; the count comes with the answer.
TEST_F(Notice, AnOfferedFavourNamesWhoAsksUntilItCounts) {
    notice->ShowTaskStatus(Record(StatusTask::Received, 0), false);
    EXPECT_EQ(Text(), "Varra Quell has a favour to ask");
    notice->ShowTaskStatus(Record(StatusTask::Rejected, 0), false);
    EXPECT_EQ(Text(), "");
    notice->ShowTaskStatus(Record(StatusTask::Accepted, 0), false);
    EXPECT_EQ(Text(), "Place furniture: 0/3");
}

// Every kind of favour, through each moment of its life, says on the notice only what the player can do now:
// an offer names who asks it, whatever its kind, until the answer, or until a count that moves before it has
// moved, and of one put off only a count that goes on moving shows.
TEST_F(Notice, SaysWhatIsTrueAtEveryMomentOfAFavour) {
    const std::string asks = "Varra Quell has a favour to ask";
    const std::string done = "Favour done!";
    const std::string hidden;
    struct Row {
        std::string id;
        std::string offered;
        std::string counted;
        std::string takenOn;
        std::string putOff;
    };
    const std::vector<Row> rows = {
        // Counts only once taken on.
        {"DecorateHome", asks, asks, "Place furniture: 1/3", hidden},
        // Counts the windfalls that lie ready, until a refusal takes them from it; its count shows once it
        // has
        // moved, for until then the player knows neither who wants them nor where they lie.
        {"CollectApples", asks, "Gather apples: 1/3", "Gather apples: 1/3", hidden},
        // Counts visits whatever the answer, and shows the count as the apples do.
        {"VisitPlaces", asks, "Visit places: 1/3", "Visit places: 1/3", "Visit places: 0/3"},
        // No count: an errand, which nobody has asked for until the answer.
        {"FurnitureTrade", asks, asks, "Swap a piece of furniture", hidden},
        {"Survey", asks, asks, "A neighbour wants a word", hidden},
        {"PlayerChangeOutfit", asks, asks, "Change your clothes", hidden},
        {"DeliverItem", asks, asks, "Deliver the present", hidden},
        {"MissingPet", asks, asks, "A pet has run off", hidden},
        // No count, and a place that only the answer opens: the terrace's broom comes once it is taken on.
        {"RecoverSpot", asks, asks, "Clear the old terrace", hidden},
        // No count, and the tagged piece counts whatever the answer: its errand shows once it has moved.
        {"BuyFurniture", asks, "Buy the tagged furniture", "Buy the tagged furniture",
         "Buy the tagged furniture"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const auto shows = [&](StatusTask status, int current) {
            notice->ShowTaskStatus(Record(status, current, row.id), false);
            return Text();
        };
        EXPECT_EQ(shows(StatusTask::Received, 0), row.offered);
        EXPECT_EQ(shows(StatusTask::Received, 1), row.counted);
        EXPECT_EQ(shows(StatusTask::Accepted, 1), row.takenOn);
        EXPECT_EQ(shows(StatusTask::Rejected, 0), row.putOff);
        // Done while put off, it waits for its giver to ask again, and thank.
        EXPECT_EQ(shows(StatusTask::Rejected, 3), hidden);
        EXPECT_EQ(shows(StatusTask::Accepted, 3), done);
        const TaskRecord collected = Record(StatusTask::Completed, 3, row.id);
        collected->SetCooldownEndTime(NTimeManager::CurrentTime().AddHours(1));
        notice->ShowTaskStatus(collected, false);
        EXPECT_THAT(Text(), testing::StartsWith("Next favour in"));
    }
}

// An event for another record, even a copy of the same neighbour's, leaves the notice as it is.
TEST_F(Notice, FollowsOnlyTheRecordItShows) {
    const TaskRecord shown = Record(StatusTask::Accepted, 1);
    notice->ShowTaskStatus(shown, false);
    NeighborTaskManager::onUpdateTask->Raise(Record(StatusTask::Accepted, 2));
    EXPECT_EQ(Text(), "Place furniture: 1/3");
    shown->Current = 2;
    NeighborTaskManager::onUpdateTask->Raise(shown);
    EXPECT_EQ(Text(), "Place furniture: 2/3");
}

// A tap on the notice takes the view to the neighbour only while there is a favour to show them for.
TEST_F(Notice, ATapMovesTheViewOnlyForAFavourAtHand) {
    const auto camera = MirelGameManager::CameraController();
    const auto moves = [&](const TaskRecord& task) {
        if (task) {
            notice->ShowTaskStatus(task, false);
        }
        const uint64_t before = camera->Moves();
        notice->OnTapNotify();
        return camera->Moves() != before;
    };
    EXPECT_FALSE(moves(nullptr));
    EXPECT_TRUE(moves(Record(StatusTask::Accepted, 1)));
    EXPECT_FALSE(moves(Record(StatusTask::Pending, 0)));
    // Put off, the giver only chats until the next day, even where the count still shows.
    EXPECT_FALSE(moves(Record(StatusTask::Rejected, 1, "VisitPlaces")));
    const TaskRecord resting = Record(StatusTask::Completed, 3);
    resting->SetCooldownEndTime(NTimeManager::CurrentTime().AddHours(1));
    EXPECT_FALSE(moves(resting));
}

// Once the favour on the notice is put off, the notice shows another still under way rather than nothing: the
// latest that the player took on, wherever its giver is; failing that, a favour offered, a rest, or a word
// wanted by a neighbour who is about; and nothing where no other record has anything to show.
TEST_F(Notice, APutOffFavourGivesWayToAnotherUnderWay) {
    const auto orlene = AddOrlene();
    const auto quenby = support::Build(R"({ "use": "characters/Neighbor",
        "NeighborInteractionController": { "neighborData": "neighbours/quenby" } })")
                            ->GetComponent<NeighborInteractionController>();
    support::RunFrames();
    // Quenby's story asks for no favour, and her turn waits for it.
    quenby->LoadBehaviourByID("Quenby_Story", true);
    ASSERT_TRUE(quenby->HasStoryToTell());
    const std::string word = "Quenby Vey wants a word";
    const auto of = [&](std::string neighbor, StatusTask status, int current, std::string id) {
        TaskRecord task = Record(status, current, std::move(id));
        task->NeighborID = neighbor == "Orlene"   ? orlene->ID()
                           : neighbor == "Quenby" ? quenby->ID()
                                                  : neighbor;
        if (status == StatusTask::Completed) {
            task->SetCooldownEndTime(NTimeManager::CurrentTime().AddHours(1));
        }
        return task;
    };
    struct Row {
        std::vector<TaskRecord> others;
        std::string shows;
    };
    const std::vector<Row> rows = {
        // Before her first talk nothing is listed for her, yet she wants a word as much.
        {{}, word},
        {{of("away", StatusTask::Accepted, 1, "VisitPlaces"),
          of("away2", StatusTask::Accepted, 2, "DecorateHome"),
          of("Orlene", StatusTask::Received, 0, "DecorateHome")},
         "Place furniture: 2/3"},
        {{of("Orlene", StatusTask::Received, 0, "DecorateHome"),
          of("away", StatusTask::Received, 0, "Survey")},
         "Orlene Tarn has a favour to ask"},
        {{of("Orlene", StatusTask::Completed, 3, "DecorateHome")}, "Next favour in"},
        // A word wanted is all that an empty notice has then, a new day's turn with no kind too; any favour
        // or rest goes before it.
        {{of("Quenby", StatusTask::Pending, 0, "None")}, word},
        {{of("Quenby", StatusTask::Pending, 0, "DecorateHome")}, word},
        {{of("Quenby", StatusTask::Pending, 0, "None"),
          of("Orlene", StatusTask::Completed, 3, "DecorateHome")},
         "Next favour in"},
        {{of("Orlene", StatusTask::Received, 0, "DecorateHome"),
          of("Quenby", StatusTask::Pending, 0, "None")},
         "Orlene Tarn has a favour to ask"},
        // Nobody to show for these: a giver away offers nothing here, and one put off or paid asks nothing.
        {{of("away", StatusTask::Received, 0, "Survey"), of("Orlene", StatusTask::Rejected, 0, "Survey"),
          of("away2", StatusTask::Pending, 0, "DecorateHome"),
          of("Quenby", StatusTask::Rejected, 0, "Survey")},
         ""},
    };
    auto& records = MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shows);
        records = row.others;
        notice->ShowTaskStatus(Record(StatusTask::Received, 0), false);
        notice->ShowTaskStatus(Record(StatusTask::Rejected, 0), false);
        EXPECT_THAT(Text(), testing::StartsWith(row.shows));
        EXPECT_EQ(Text().empty(), row.shows.empty());
    }
}

// On a journey an offer's giver stays behind, but a favour taken on may be done anywhere: the notice goes on
// with the latest of those, or goes.
TEST_F(Notice, AJourneyLeavesTheFavoursTakenOn) {
    auto& records = MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask;
    const TaskRecord offered = Record(StatusTask::Received, 0);
    const TaskRecord takenOn = Record(StatusTask::Accepted, 2);
    takenOn->NeighborID = "away";
    const int elsewhere = MirelGameManager::Instance()->ZoneInt() + 1;
    records = {offered, takenOn};
    notice->ShowTaskStatus(offered, false);
    MirelGameManager::OnSwitchZone->Raise(elsewhere);
    EXPECT_EQ(Text(), "Place furniture: 2/3");
    records = {offered};
    notice->ShowTaskStatus(offered, false);
    MirelGameManager::OnSwitchZone->Raise(elsewhere);
    EXPECT_EQ(Text(), "");
}

// Whatever moment gives the notice a record, as a start or a zone's arrival brings the neighbours back in any
// order, one choosing asks anew, or a talk ends in an answer, the notice makes one choice: the latest favour
// taken on, wherever its giver is, over any offer or rest; failing one, an offer, which names who asks it. Of
// two alike that come back, the later in the list has it, whichever comes back last.
TEST_F(Notice, AFavourTakenOnHoldsTheNoticeAtEveryMoment) {
    const auto orlene = AddOrlene();
    enum class Moment { Listed, Given, Resumed, Updated, Reloaded };
    struct Step {
        std::string record;
        StatusTask status;
        Moment moment = Moment::Given;
    };
    struct Row {
        std::string moment;
        std::vector<Step> steps;
        std::string shows;
    };
    const std::string furniture = "Place furniture: 0/3";
    const std::vector<Row> rows = {
        {"a relaunch, the offer back last",
         {{"varra", StatusTask::Accepted, Moment::Resumed},
          {"orlene", StatusTask::Received, Moment::Resumed}},
         furniture},
        {"a relaunch, the offer back first",
         {{"orlene", StatusTask::Received, Moment::Resumed},
          {"varra", StatusTask::Accepted, Moment::Resumed}},
         furniture},
        {"a relaunch, a rest back last",
         {{"varra", StatusTask::Accepted, Moment::Resumed},
          {"orlene", StatusTask::Completed, Moment::Resumed}},
         furniture},
        {"a relaunch, two taken on, the later back first",
         {{"varra", StatusTask::Accepted, Moment::Listed},
          {"away", StatusTask::Accepted, Moment::Listed},
          {"away", StatusTask::Accepted, Moment::Resumed},
          {"varra", StatusTask::Accepted, Moment::Resumed}},
         "Visit places: 1/3"},
        {"a neighbour asks anew",
         {{"varra", StatusTask::Accepted}, {"orlene", StatusTask::Received}},
         furniture},
        {"a start, the favour's giver in another zone",
         {{"away", StatusTask::Accepted, Moment::Reloaded}},
         "Visit places: 1/3"},
        {"a zone's arrival, the favour's giver left behind",
         {{"away", StatusTask::Accepted, Moment::Reloaded}, {"orlene", StatusTask::Received}},
         "Visit places: 1/3"},
        {"an offer put off",
         {{"varra", StatusTask::Accepted},
          {"orlene", StatusTask::Received},
          {"orlene", StatusTask::Rejected, Moment::Updated}},
         furniture},
        {"an offer taken on",
         {{"varra", StatusTask::Accepted},
          {"orlene", StatusTask::Received},
          {"orlene", StatusTask::Accepted}},
         "Change your clothes"},
        {"another favour taken on",
         {{"varra", StatusTask::Accepted}, {"away", StatusTask::Accepted}},
         "Visit places: 1/3"},
        {"an offer, nothing taken on",
         {{"orlene", StatusTask::Completed}, {"orlene", StatusTask::Received}},
         "Orlene Tarn has a favour to ask"},
    };
    auto& records = MirelGameManager::NeighborTaskManager()->TrackedTaskSave().ActiveTask;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.moment);
        // An empty notice, as at a start.
        records.clear();
        notice->ShowTaskStatus(Record(StatusTask::Rejected, 0, "Survey"), false);
        const TaskRecord away = Record(StatusTask::Accepted, 1, "VisitPlaces");
        away->NeighborID = "away";
        const TaskRecord ofOrlene = Record(StatusTask::Received, 0, "PlayerChangeOutfit");
        ofOrlene->NeighborID = orlene->ID();
        ofOrlene->SetCooldownEndTime(NTimeManager::CurrentTime().AddHours(1));
        const std::map<std::string, TaskRecord> of = {
            {"varra", Record(StatusTask::Accepted, 0)}, {"orlene", ofOrlene}, {"away", away}};
        for (const Step& step : row.steps) {
            const TaskRecord task = of.at(step.record);
            task->status = step.status;
            if (std::ranges::count(records, task) == 0) {
                records.push_back(task);
            }
            if (step.moment == Moment::Given) {
                notice->ShowTaskStatus(task, true);
            } else if (step.moment == Moment::Resumed) {
                notice->ShowResumed(task);
            } else if (step.moment == Moment::Updated) {
                NeighborTaskManager::onUpdateTask->Raise(task);
            } else if (step.moment == Moment::Reloaded) {
                NeighborTaskManager::onReloadTasks->Raise();
            }
        }
        EXPECT_EQ(Text(), row.shows);
    }
}

} // namespace
} // namespace trovelle
