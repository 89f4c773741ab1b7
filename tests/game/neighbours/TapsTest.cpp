#include "engine/input/PointerEvent.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "support/Frames.hpp"
#include "support/Tutorial.hpp"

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
    support::FinishTutorial();
    support::Build(R"({ "Scenery": { "zone": "home" } })");
    support::Build(R"({ "use": "scenes/game/world/Cameras" })");
    for (const char* manager :
         {"Economy", "FurnitureDatabase", "Neighbourhood", "Tasks", "Decoration", "DailyRewards"}) {
        support::Build(fmt::format(R"({{ "use": "scenes/game/managers/{}" }})", manager));
    }
    support::Build(R"({ "use": "scenes/game/interface/MainCanvas" })");
    support::Build(R"({ "MirelGameManager": {} })");
    const auto varra = support::Build(R"({ "use": "characters/Neighbor",
        "NeighborInteractionController": { "neighborData": "neighbours/varra" } })")
                           ->GetComponent<NeighborInteractionController>();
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

} // namespace
} // namespace trovelle
