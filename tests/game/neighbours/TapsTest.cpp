#include "engine/input/PointerEvent.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "support/Frames.hpp"
#include "support/Home.hpp"

namespace trovelle {
namespace {

/// Taps that other neighbours' favours install, which say when they run.
class Installer : public Component {
public:
    void First() { heard += "1"; }
    void Second() { heard += "2"; }
    void Third() { heard += "3"; }

    std::string heard;
};

// Taps stack up: the last installed is in force, and each reset brings back the one installed before it, and
// at last the neighbour's own.
TEST(NeighbourTaps, EachResetGoesBackToTheTapInstalledBefore) {
    const auto varra = support::VarraAtHome();
    const auto installer = Node::Create("Installer")->AddComponent<Installer>();
    support::RunFrames();
    const auto tap = [&] {
        engine::PointerEvent event;
        varra->OnPointerUp(event);
        support::RunFrames();
    };
    varra->OverrideInteraction({installer, &Installer::First}, true);
    varra->OverrideInteraction({installer, &Installer::Second}, true);
    varra->OverrideInteraction({installer, &Installer::Third}, true);
    tap();
    varra->ResetInteractionEvent();
    tap();
    varra->ResetInteractionEvent();
    tap();
    EXPECT_EQ(installer->heard, "321");
    varra->ResetInteractionEvent();
    tap();
    EXPECT_EQ(installer->heard, "321");
}

// A task whose record is gone says nothing about the bubble, which stays as it was.
TEST(NeighbourTaps, ATaskWithoutItsRecordLeavesTheBubbleAsItWas) {
    const auto varra = support::VarraAtHome();
    support::RunFrames();
    varra->LoadBehaviourByID("Survey", false);
    support::RunFrames();
    ASSERT_TRUE(varra->CurrentTask());
    ASSERT_TRUE(varra->UseBubble());
    const auto tasks = MirelGameManager::NeighborTaskManager();
    engine::Clock::Shift(engine::TimeSpan::FromDays(1));
    tasks->Initilize();
    ASSERT_FALSE(tasks->GetTrackerTask(varra->CurrentTask()->taskID, varra->ID()));
    varra->SetUpBubbleInfomration();
    EXPECT_TRUE(varra->UseBubble());
}

} // namespace
} // namespace trovelle
