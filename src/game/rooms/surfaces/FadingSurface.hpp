#pragma once

#include "game/rooms/surfaces/EditableWallFloor.hpp"

namespace trovelle {

/// A surface whose new material fades in all over, instead of spreading from the finger.
class FadingSurface : public EditableWallFloor {
protected:
    explicit FadingSurface(FloorWallType type) : EditableWallFloor(type) {}

private:
    Task<> PlaceFeedback(Ref<engine::PolygonRenderer> overlay, Vec2 hitPoint) override;

    DESCRIBED(FadingSurface);
};

/// A wall that changes with a fade.
class EditableWall : public FadingSurface {
public:
    EditableWall() : FadingSurface(FloorWallType::Wall) {}

    DESCRIBED(EditableWall);
};

/// A floor that changes with a fade.
class EditableFloor : public FadingSurface {
public:
    EditableFloor() : FadingSurface(FloorWallType::Floor) {}

    DESCRIBED(EditableFloor);
};

} // namespace trovelle
