#include "apps/driver/Pan.hpp"

#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace driver {

void PanTo(engine::Vec2 target, float seconds) {
    const auto camera = trovelle::MirelGameManager::CameraController();
    camera->Focus(target, seconds);
    camera->TakeAsPlayersView();
}

} // namespace driver
