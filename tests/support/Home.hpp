#pragma once

#include <fmt/format.h>

#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "support/Frames.hpp"
#include "support/Tutorial.hpp"

namespace support {

/// Varra in a home scene with the managers, cameras and HUD that her taps and favours reach, after the
/// opening tutorial, so that tests of what she asks need not repeat how the scene is put together.
inline engine::Ref<trovelle::NeighborInteractionController> VarraAtHome() {
    FinishTutorial();
    Build(R"({ "Scenery": { "zone": "home" } })");
    Build(R"({ "use": "scenes/game/world/Cameras" })");
    for (const char* manager :
         {"Economy", "FurnitureDatabase", "Neighbourhood", "Tasks", "Decoration", "DailyRewards"}) {
        Build(fmt::format(R"({{ "use": "scenes/game/managers/{}" }})", manager));
    }
    Build(R"({ "use": "scenes/game/interface/MainCanvas" })");
    Build(R"({ "MirelGameManager": {} })");
    return Build(R"({ "use": "characters/Neighbor",
        "NeighborInteractionController": { "neighborData": "neighbours/varra" } })")
        ->GetComponent<trovelle::NeighborInteractionController>();
}

} // namespace support
