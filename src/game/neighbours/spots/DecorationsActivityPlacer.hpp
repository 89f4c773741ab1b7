#pragma once

#include "game/neighbours/spots/ActivityBasePlacer.hpp"

namespace trovelle {

class EditableRoom;
class PlaceableDecorationItemController;

/// Offers the spots of the furniture on its node, which calls Init once it knows who may use them.
class DecorationsActivityPlacer : public ActivityBasePlacer {
public:
    void Init() override;
    Ref<PlaceableDecorationItemController> PlaceableDeco() const;
    Ref<EditableRoom> CurrentRoom() const;
    void ChangeType(trovelle::StationType type) { stationType = type; }

protected:
    void Awake() override {}

    DESCRIBED(DecorationsActivityPlacer);
};

} // namespace trovelle
