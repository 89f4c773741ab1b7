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
    TaskRecord Record(StatusTask status, int current) const {
        auto task = std::make_shared<NeighborTrackeableTask>();
        task->ID = "DecorateHome";
        task->NeighborID = varra->ID();
        task->status = status;
        task->Current = current;
        task->Goal = 3;
        return task;
    }

    std::string Text() const {
        return notice->GetNode().Find("Pop/Plate/Progress/Label")->GetComponent<engine::Text>()->GetText();
    }

    Ref<NeighborInteractionController> varra;
    Ref<TaskNotifyPopup> notice;
};

// A favour that counts only once it is taken on names who asks it while it is offered, and after it was put
// off; the count comes with the answer.
TEST_F(Notice, AnOfferedFavourNamesWhoAsksUntilItCounts) {
    for (const StatusTask status : {StatusTask::Received, StatusTask::Rejected}) {
        notice->ShowTaskStatus(Record(status, 0), false);
        EXPECT_EQ(Text(), "Varra Quell has a favour to ask");
    }
    notice->ShowTaskStatus(Record(StatusTask::Accepted, 0), false);
    EXPECT_EQ(Text(), "Place furniture: 0/3");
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
    const TaskRecord resting = Record(StatusTask::Completed, 3);
    resting->SetCooldownEndTime(NTimeManager::CurrentTime().AddHours(1));
    EXPECT_FALSE(moves(resting));
}

} // namespace
} // namespace trovelle
