/*
 * Shows and hides the panels over one character and turns the player's choices into movement.
 * Opening the move panel raises an event that every instance hears, so another open one closes
 * first. Both ways of sending an idol go through SendIdol and differ only in the test they give
 * it.
 */
#include "game/neighbours/characters/IdolOptionsController.hpp"

#include "engine/Describe.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/neighbours/idols/IdolFurnitureActivityController.hpp"
#include "game/neighbours/idols/IdolInteractionController.hpp"
#include "game/neighbours/idols/InteractionFurniture.hpp"

namespace trovelle {
namespace {

Global<Event<>> onOpenOption;

} // namespace

DESCRIBE(IdolOptionsController, Component) {
    // Neither this panel nor turnButton is Required, so both are tested before use; movementMenu
    // is used without a test.
    type.Field("optionsMenu", &IdolOptionsController::optionsMenu);
    type.Field("movementMenu", &IdolOptionsController::movementMenu).Required();
    type.Field("turnButton", &IdolOptionsController::turnButton);
    type.Method("CloseMoveMenu", &IdolOptionsController::CloseMoveMenu);
    type.Method("OpenOptions", &IdolOptionsController::OpenOptions);
    type.Method("RotateIdol", &IdolOptionsController::RotateIdol);
    type.Method("GoToStation", &IdolOptionsController::GoToStation);
    type.Method("MoveToFurniture", &IdolOptionsController::MoveToFurniture);
}

void IdolOptionsController::Awake() {
    onOpenOption->Add(this, &IdolOptionsController::CloseMoveMenu);
}

void IdolOptionsController::Update() {
    // A character mirrors with its furniture, but what hangs over its head must not.
    const float side = GetNode().Parent()->WorldScale().x < 0 ? -1 : 1;
    // Under a parent whose world x scale is -1, the local -1 multiplies back to 1. The comparison
    // spares the write while the side stays the same.
    if (GetNode().LocalScale().x != side) {
        GetNode().SetLocalScale({side, 1, 1});
    }
    // Whoever sits faces as the seat does.
    if (areOptionsOpen && turnButton) {
        turnButton->SetInteractable(!GetComponentInParent<CharacterDragingController>()->IsOnFurniture());
    }
    // IsDragging asks about no particular character, so a drag elsewhere also keeps this panel
    // open under a second finger.
    if (areOptionsOpen && engine::Input::TouchCount() >= 2 && !CharacterDragingController::IsDragging()) {
        CloseMoveMenu();
    }
}

void IdolOptionsController::OpenMoveMenu() {
    // This menu hears the event as well, so it has to come first: raised after the next lines, it
    // would close the panel just opened.
    onOpenOption->Raise();
    movementMenu->SetActive(true);
    areOptionsOpen = true;
    onToggleMoveOptions.Raise(true);
}

void IdolOptionsController::CloseMoveMenu() {
    // While this is set, neither another menu's event nor two fingers close the panel. Otherwise
    // listeners are told false even if it was closed already.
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
    movementMenu->SetActive(false);
    areOptionsOpen = true;
    OnOpenOptions.Raise();
}

void IdolOptionsController::RotateIdol() {
    GetComponentInParent<CharacterDragingController>()->CycleRotation();
}

bool IdolOptionsController::GoToStation(StationType type) {
    OnMoveToStation.Raise();
    return !isMovigToStation && SendIdol([type](const auto& furniture) { return furniture.Type() == type; });
}

Ref<InteractionFurniture> IdolOptionsController::MoveToFurniture(ActivityTag tag) {
    return SendIdol([tag](const auto& furniture) {
        return furniture.Type() == StationType::None && furniture.Offers(tag);
    });
}

Ref<InteractionFurniture> IdolOptionsController::SendIdol(
    const std::function<bool(const InteractionFurniture&)>& suits) {
    const auto idol = GetComponentInParent<IdolInteractionController>();
    const auto pose = idol->IdolActivityController();
    // Suitable furniture that the idol is on is started anew without asking whether it is
    // available, and isMovigToStation stays as it was.
    if (const auto current = pose ? pose->CurrentFurniture() : nullptr; current && suits(*current)) {
        pose->RestCurrentFurniture();
        return current;
    }
    auto candidates = engine::FindAllInScene<InteractionFurniture>();
    std::erase_if(candidates,
                  [&](auto furniture) { return !furniture->IsAvailable() || !suits(*furniture); });
    if (candidates.empty()) {
        return nullptr;
    }
    // The minimum of an empty range is undefined, hence the return above. At equal distances the
    // first candidate wins.
    const auto nearest = std::ranges::min(candidates, {}, [&](auto furniture) {
        return glm::distance(furniture->GetNode().Position(), idol->GetNode().Position());
    });
    Log::Info("Selected furniture {}", nearest->Name());
    idol->MoveToFurniture(nearest);
    isMovigToStation = true;
    return nearest;
}

} // namespace trovelle
