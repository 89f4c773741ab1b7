#pragma once

#include "game/dressing/doll/CharacterPose.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

/// What a piece stands or hangs on, which decides the cells that it takes.
NAMED_ENUM(PlaceableType, Floor, Carpet, Wall);

/// A piece of furniture, a carpet or a wall item.
class PlaceableDecorationItemData : public DecorationItemData {
public:
    /// The path of its template.
    std::string ItemControllerKeyName() const { return "placeables/" + std::to_string(ID()); }
    /// The path of the template that stands in for it while it is locked in a compact.
    std::string LockedKeyName() const { return "placeholders/" + std::to_string(ID()); }
    trovelle::PlaceableType PlaceableType() const { return placeableType; }
    /// The footprint in cells, seen from the front.
    Vec2i ItemSize() const { return itemSize; }
    /// How a character holds its body while using it.
    CharacterPose RequiredCharacterPose() const { return requiredCharacterPoseEnumeration; }

private:
    trovelle::PlaceableType placeableType = trovelle::PlaceableType::Floor;
    Vec2i itemSize{1};
    CharacterPose requiredCharacterPoseEnumeration = CharacterPose::None;

    DESCRIBED(PlaceableDecorationItemData);
};

} // namespace trovelle
