#pragma once

#include "game/Common.hpp"

namespace engine {
class SpriteRenderer;
} // namespace engine

namespace trovelle {

class EditableRoom;
class MaterialDecorationItemData;

/// The swatch that stands for a material while the player drags it out of the panel.
class MaterialDecorationItemController : public Component {
public:
    Ref<MaterialDecorationItemData> ItemData() const { return itemData; }
    Ref<engine::SpriteRenderer> Renderer() const { return renderer; }
    /// Covers the room's first surface of its kind that does not show it yet.
    void SetStyle(Ref<EditableRoom> room);
    void SetDragEdit(bool dragging);

private:
    Ref<MaterialDecorationItemData> itemData;
    Ref<engine::SpriteRenderer> renderer;
    Ref<Node> dragEdit;

    DESCRIBED(MaterialDecorationItemController);
};

} // namespace trovelle
