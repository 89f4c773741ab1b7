#include "game/shell/manager/CalmMoment.hpp"

#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

constexpr double calmSeconds = 0.8;

// A hint that waits for a tap holds off touches behind a screen that draws nothing, and an area's unlock puts
// the buttons away until its talk begins: a screen opened then would sit under that screen, unanswerable, or
// come back over the talk once the unlock's own screen closes.
bool GameIsLeading() {
    const auto hud = MirelGameManager::MainHud();
    return hud && (hud->IsBlockingTouches() || !hud->AreButtonsOn());
}

bool PlayerIsBusy() {
    return Zelt::PopUp()->IsAnyPopupOpen() || *NeighborInteractionController::isInteraction ||
           !*MirelGameManager::ReadyInitialized || GameIsLeading();
}

} // namespace

Task<> CalmMoment() {
    do {
        co_await engine::While(PlayerIsBusy);
        co_await engine::Seconds(calmSeconds);
    } while (PlayerIsBusy());
}

} // namespace trovelle
