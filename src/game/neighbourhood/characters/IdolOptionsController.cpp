/*
 * Shows and hides the panels over a character and keeps areOptionsOpen in step with them. All
 * controllers listen to one shared event, which OpenMoveMenu raises so that the others close
 * before its own panel appears. Update closes the menu at a second touch and undoes the mirroring
 * of the parent.
 */
#include "game/neighbourhood/characters/IdolOptionsController.hpp"

#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "game/neighbourhood/characters/CharacterDragingController.hpp"

namespace trovelle {
namespace {

Global<Event<>> onOpenOption;

} // namespace

DESCRIBE(IdolOptionsController, Component) {
    type.Field("optionsMenu", &IdolOptionsController::optionsMenu);
    type.Field("movementMenu", &IdolOptionsController::movementMenu).Required();
    type.Method("CloseMoveMenu", &IdolOptionsController::CloseMoveMenu);
    type.Method("OpenOptions", &IdolOptionsController::OpenOptions);
    type.Method("RotateIdol", &IdolOptionsController::RotateIdol);
}

void IdolOptionsController::Awake() {
    onOpenOption->Add(this, &IdolOptionsController::CloseMoveMenu);
}

void IdolOptionsController::Update() {
    // A character mirrors with its furniture, but what hangs over its head must not.
    const float side = GetNode().Parent()->WorldScale().x < 0 ? -1 : 1;
    // Under a parent with a negative x scale the local x becomes -1, and the two signs cancel out.
    if (GetNode().LocalScale().x != side) {
        GetNode().SetLocalScale({side, 1, 1});
    }
    if (areOptionsOpen && engine::Input::TouchCount() >= 2 && !CharacterDragingController::IsDragging()) {
        CloseMoveMenu();
    }
}

void IdolOptionsController::OpenMoveMenu() {
    // Raised before the panel is shown, since this controller listens too and would otherwise hide
    // its own panel again.
    onOpenOption->Raise();
    movementMenu->SetActive(true);
    areOptionsOpen = true;
    onToggleMoveOptions.Raise(true);
}

void IdolOptionsController::CloseMoveMenu() {
    // Holds against every caller, including the shared event and the second touch in Update.
    if (disableCloseOptions) {
        return;
    }
    movementMenu->SetActive(false);
    areOptionsOpen = false;
    onToggleMoveOptions.Raise(false);
}

void IdolOptionsController::OpenOptions() {
    if (!optionsMenu) {
        return;
    }
    optionsMenu->SetActive(true);
    // Hidden directly, not through CloseMoveMenu, so the menu still counts as open and
    // onToggleMoveOptions is not raised.
    movementMenu->SetActive(false);
    areOptionsOpen = true;
    OnOpenOptions.Raise();
}

void IdolOptionsController::RotateIdol() {
    GetComponentInParent<CharacterDragingController>()->CycleRotation();
}

} // namespace trovelle
