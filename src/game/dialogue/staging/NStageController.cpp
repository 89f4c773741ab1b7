/*
 * Looks up the stage's named places for a conversation's actors and tells how each place affects
 * an actor's scale.
 */
#include "game/dialogue/staging/NStageController.hpp"

#include "engine/Describe.hpp"
#include "game/narrative/scenes/NGameManager.hpp"
#include "game/presentation/widgets/layout/SetXPositionAspectRatioDependant.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

DESCRIBE(NStageController, Component) {
    type.Field("positions", &NStageController::positions).Required();
}

Ref<NStageController> NGameManager::StageController() {
    return OneInScene<NStageController>();
}

// None is not looked up: it gives 1, which leaves a scale unchanged when multiplied.
Vec3 NStageController::GetStagePositionScale(ScreenAlign align) const {
    return align == ScreenAlign::None ? Vec3(1) : Place(align).LocalScale();
}

bool NStageController::IsPointUsingAbsoluteScale(ScreenAlign align) const {
    const auto fitter =
        align == ScreenAlign::None ? nullptr : Place(align).GetComponent<SetXPositionAspectRatioDependant>();
    return fitter && fitter->UseAbsoluteScale();
}

} // namespace trovelle
