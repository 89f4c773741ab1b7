#include "game/shell/manager/CalmMoment.hpp"

#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

constexpr double calmSeconds = 0.8;

bool PlayerIsBusy() {
    return Zelt::PopUp()->IsAnyPopupOpen() || *NeighborInteractionController::isInteraction ||
           !*MirelGameManager::ReadyInitialized;
}

} // namespace

Task<> CalmMoment() {
    do {
        co_await engine::While(PlayerIsBusy);
        co_await engine::Seconds(calmSeconds);
    } while (PlayerIsBusy());
}

} // namespace trovelle
