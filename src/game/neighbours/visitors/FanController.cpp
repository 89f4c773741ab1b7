/*
 * Turns a fan to one of four orientations by showing its front or back node and mirroring the
 * whole node.
 */
#include "game/neighbours/visitors/FanController.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(FanController, NActivityController) {
    type.Field("frontSet", &FanController::frontSet);
    type.Field("backSet", &FanController::backSet);
    type.Method("SetCharacterOrientation", &FanController::SetCharacterOrientation);
}

DESCRIBE(FanActivityData, NActivityData) {}

void FanController::SetCharacterOrientation(CharacterOrientation orientation) {
    using enum CharacterOrientation;
    // Both nodes are needed, so with either one missing the fan keeps its present look.
    if (!frontSet || !backSet) {
        Log::Error("The {} of {} is not assigned. Assign it to avoid future bugs.",
                   frontSet ? "Back Set" : "Front Set", Name());
        return;
    }
    if (orientation == FrontRight || orientation == BackLeft) {
        // Worked out from the scale stored in Awake and not from the current one, so repeated
        // calls don't flip the fan back.
        GetNode().SetLocalScale(defaultScale * Vec3(-1, 1, 1));
    } else if (orientation == BackRight || orientation == FrontLeft) {
        GetNode().SetLocalScale(defaultScale);
    }
    frontSet->SetActive(orientation == FrontRight || orientation == FrontLeft);
    backSet->SetActive(orientation == BackRight || orientation == BackLeft);
}

} // namespace trovelle
