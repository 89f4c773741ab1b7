#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Material;
class Picture;
} // namespace engine

namespace trovelle {

class DecorationItemData;

/// Draws any decoration in a cell of the interface: a piece as it looks from the front, and a material on a
/// little wall, floor or shelf. The template "ui/DecorationIcon" has one.
class DecorationItemDisplay : public Component {
public:
    /// Without an item the cell is left empty.
    void LoadItemIcon(Ref<DecorationItemData> itemData);
    /// Shows a plain picture in place of a decoration.
    void ChangeIconSprite(Ref<engine::Picture> sprite);
    void ChangeColor(Color color);
    void ChangeMaterial(Ref<engine::Material> material);
    /// Shrinks it away, until the next icon is loaded.
    void HideIcon(float duration);

private:
    Ref<engine::Image> image;

    DESCRIBED(DecorationItemDisplay);
};

} // namespace trovelle
