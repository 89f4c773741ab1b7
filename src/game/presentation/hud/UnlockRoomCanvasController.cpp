/*
 * Sets the animator's Enter trigger when this node comes within reach of the main camera's view
 * and Exit when it leaves, by comparing each frame's answer with the last.
 */
#include "game/presentation/hud/UnlockRoomCanvasController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Camera.hpp"

namespace trovelle {

DESCRIBE(UnlockRoomCanvasController, Component) {
    type.Field("anim", &UnlockRoomCanvasController::anim).Required();
    type.Field("reach", &UnlockRoomCanvasController::reach);
}

void UnlockRoomCanvasController::LateUpdate() {
    const auto camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    const engine::Bounds view = camera->VisibleBounds();
    const bool seen = engine::Bounds{view.min - reach, view.max + reach}.Contains(Vec2(GetNode().Position()));
    if (seen != std::exchange(inView, seen)) {
        // The opposite trigger is cleared first, so that one still waiting cannot play after this
        // one.
        anim->ResetTrigger(seen ? "Exit" : "Enter");
        anim->SetTrigger(seen ? "Enter" : "Exit");
    }
}

} // namespace trovelle
