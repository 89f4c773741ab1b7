#include "engine/Describe.hpp"
#include "game/Common.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// Keeps the HUD out of sight while its window is up, for a window that lies over the HUD, such as the say
/// window over its foot or the level-up's title over its top row.
class HudMakesWay : public Component {
    void OnEnable() override { Tell(true); }
    void OnDisable() override { Tell(false); }

    void Tell(bool shown) {
        if (const auto hud = MirelGameManager::MainHud()) {
            hud->MakeWayForConversation(shown, atOnce);
        }
    }

    /// For a window whose words show over the HUD before a fade could take it away: the level-up's title
    /// springs up over the task notice within a tenth of a second.
    bool atOnce = false;

    DESCRIBED(HudMakesWay);
};

DESCRIBE(HudMakesWay, Component) {
    type.Field("atOnce", &HudMakesWay::atOnce);
}

} // namespace trovelle
