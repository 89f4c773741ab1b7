#pragma once

#include "game/neighbours/spots/ActivityBasePlacer.hpp"

namespace engine {
class Button;
}

namespace trovelle {

class InteractionFurniture;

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
    // These two send an idol to the nearest available furniture, or start it anew on the one that it is on.
    /// False when there is no such station, or this menu has sent its idol somewhere before.
    bool GoToStation(StationType type);
    /// Only to furniture that is no station; empty when there is none.
    Ref<InteractionFurniture> MoveToFurniture(ActivityTag tag);

    Event<bool> onToggleMoveOptions;
    Event<> OnOpenOptions;
    /// Raised by every GoToStation.
    Event<> OnMoveToStation;

private:
    void Awake() override;
    void Update() override;
    Ref<InteractionFurniture> SendIdol(const std::function<bool(const InteractionFurniture&)>& suits);

    Ref<Node> optionsMenu;
    Ref<Node> movementMenu;
    Ref<engine::Button> turnButton;

    bool areOptionsOpen = false;
    bool disableCloseOptions = false;
    bool isMovigToStation = false;

    DESCRIBED(IdolOptionsController);
};

} // namespace trovelle
