#pragma once

#include "game/neighbours/characters/CharacterOrientation.hpp"
#include "game/neighbours/spots/ActivityBasePlacer.hpp"

namespace trovelle {

/// The spots on and below a fixed object of the town. Its collider is only on while a character is dragged.
class WorldActivityPlacer : public ActivityBasePlacer {
public:
    void Init() override;
    void InteractWithCharacter() override;
    void StopInteractionAnim() override;
    const std::string& OwnerID() const { return ownerID; }
    CharacterOrientation FrontOrientation() const { return frontOrientation; }

protected:
    void GatherPivots();
    void OnDragCharacter(bool dragging);

private:
    CharacterOrientation frontOrientation = CharacterOrientation::FrontLeft;
    CharacterOrientation backOrientation = CharacterOrientation::BackRight;
    /// Shown while a character is held over it; may be empty.
    Ref<Node> spriteFeedback;
    bool blockInteraction = false;
    std::string ownerID;

    DESCRIBED(WorldActivityPlacer);
};

} // namespace trovelle
