#pragma once

#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

/// A wallpaper, or a covering for floors or shelves.
class MaterialDecorationItemData : public DecorationItemData {
public:
    FloorWallType MaterialType() const { return materialType; }
    /// The sample shown on cards and under the finger.
    Ref<engine::Picture> MaterialSprite() const { return Icon(); }
    /// The seamless tile that fills a surface; it knows its own pixels per unit.
    Ref<engine::Picture> MaterialShape() const { return spriteShape; }

private:
    FloorWallType materialType = FloorWallType::Floor;
    Ref<engine::Picture> spriteShape;

    DESCRIBED(MaterialDecorationItemData);
};

} // namespace trovelle
