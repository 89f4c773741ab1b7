#include "apps/driver/Pan.hpp"

#include "apps/driver/Command.hpp"
#include "engine/render/FollowCamera.hpp"

#include <fmt/format.h>
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace driver {

void PanTo(engine::Vec2 target, float seconds) {
    const auto camera = trovelle::MirelGameManager::CameraController();
    camera->Focus(target, seconds);
    camera->TakeAsPlayersView();
}

void AwaitRest(Simulation& game) {
    // The pull ends a few thousandths of a unit short of its place, in steps that shrink as it nears it; a
    // view that keeps still for a few frames has stopped.
    constexpr float patienceSeconds = 10;
    constexpr float stillUnits = 1e-4f;
    constexpr int stillFrames = 3;
    const auto camera = trovelle::MirelGameManager::CameraController();
    if (!camera) {
        return;
    }
    engine::Vec2 last(camera->Position());
    int still = 0;
    const bool rests = game.WaitUntil(patienceSeconds, [&] {
        const engine::Vec2 now(camera->Position());
        const bool moved = camera->IsMoving() || glm::distance(now, last) > stillUnits;
        last = now;
        still = moved ? 0 : still + 1;
        return still >= stillFrames;
    });
    if (!rests) {
        throw Failure(fmt::format("the view never comes to rest: it is still on its way after {:.0f} s",
                                  patienceSeconds));
    }
}

trovelle::CameraView ViewNow() {
    const auto camera = trovelle::MirelGameManager::CameraController();
    if (!camera || !camera->CurrentCamera()) {
        return {};
    }
    return {engine::Vec2(camera->Position()), camera->CurrentCamera()->OrthographicSize(),
            camera->IsPlayersView()};
}

void PutBack(Simulation& game, const trovelle::CameraView& view) {
    const auto camera = trovelle::MirelGameManager::CameraController();
    if (!camera || !camera->CurrentCamera() || view.zoom <= 0) {
        return;
    }
    camera->CurrentCamera()->SetOrthographicSize(view.zoom);
    camera->SetPosition(view.position);
    if (view.players) {
        camera->TakeAsPlayersView();
    }
    // What is set shows from the end of the frame.
    game.Step();
}

} // namespace driver
