#pragma once

#include "game/Common.hpp"

namespace trovelle {

class MainHudController;

/// The HUD's buttons as the bubbles keep clear of them.
struct HudLayout {
    std::vector<engine::Bounds> areas;
    /// The bands of the side columns, from their tops down to the row along the bottom.
    std::vector<engine::Bounds> columns;
    /// Another whenever the areas change.
    uint64_t version = 0;
};

/// The HUD's buttons on the screen, looked for once a frame for all the bubbles in sight. Which of them hold
/// the others is worked out again only when the HUD's areas have changed, since that costs as much as all the
/// bubbles' other work together; each time it is, the layout is given a new version.
const HudLayout& HudAreas(const MainHudController& hud);

} // namespace trovelle
