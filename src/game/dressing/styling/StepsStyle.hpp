#pragma once

#include "game/Common.hpp"

namespace engine {
class Picture;
}

namespace trovelle {

/// One step of a styling, as a conversation describes it.
struct StepsStyle {
    std::string Name;
    /// Inventory ids in decimal, at most one for each option cell.
    std::vector<std::string> items;
    Ref<engine::Picture> iconTab;

    DESCRIBED(StepsStyle);
};

} // namespace trovelle
