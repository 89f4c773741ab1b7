#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The small menu over a character. While its move panel is open, the next press lifts the character at once.
class IdolOptionsController : public Component {
public:
    /// Closes every other character's.
    void OpenMoveMenu();
    void CloseMoveMenu();
    /// Only for a menu that has the second panel.
    void OpenOptions();
    bool AreOptionsOpen() const { return areOptionsOpen; }
    Ref<Node> OptionsMenu() const { return optionsMenu; }
    void DisableCloseOptions(bool disable) { disableCloseOptions = disable; }
    void RotateIdol();
    // TODO(IdolInteractionController): GoToStation and MoveToFurniture, with OnMoveToStation.

    Event<bool> onToggleMoveOptions;
    Event<> OnOpenOptions;

private:
    void Awake() override;
    void Update() override;

    Ref<Node> optionsMenu;
    Ref<Node> movementMenu;

    bool areOptionsOpen = false;
    bool disableCloseOptions = false;

    DESCRIBED(IdolOptionsController);
};

} // namespace trovelle
