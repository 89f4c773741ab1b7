#pragma once

#include <memory>
#include <optional>

#include "engine/base/Enum.hpp"
#include "engine/render/Sortable.hpp"

namespace engine {

class Material;
class Painter;

/// Where something shows in relation to the sprite masks that reach it.
NAMED_ENUM(MaskInteraction, None, VisibleInsideMask, VisibleOutsideMask);

/// A component that shows something while it is enabled.
class Drawable : public Sortable {
public:
    Drawable();
    ~Drawable() override;

    /// Called only in frames that are drawn, perhaps several times. It must leave the tree as it is.
    virtual void Draw(Painter& painter) = 0;
    /// True for the graphics of a canvas, whose layer and order do not count there.
    virtual bool KeepsTreeOrder() const { return false; }
    /// The drawing order keeps a drawable that is switched off, unshown, in its place.
    bool SwitchesAsLook() const override { return true; }
    virtual Bounds LocalBounds() const { return {}; }
    /// True when it covers every pixel of its bounds fully, drawn without a material, so that whatever lies
    /// behind that need not be drawn. Only what lies on a canvas is asked.
    virtual bool IsOpaque() const { return false; }
    Bounds WorldBounds() const;
    /// World bounds such that, while they lie wholly outside what a painter paints and foresees, Draw paints
    /// and foresees nothing: recording then passes it by without asking. None where it cannot say.
    virtual std::optional<Bounds> CullingBounds() const { return std::nullopt; }

    MaskInteraction GetMaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(MaskInteraction value) { maskInteraction = value; }
    /// Whether the world's lights colour it. Nothing on a canvas is lit.
    bool IsLit() const { return lit; }
    void SetLit(bool value) { lit = value; }

    /// The material that it is drawn with; empty for plain drawing.
    Ref<Material> GetMaterial() const;
    void SetMaterial(Ref<Material> shared);
    /// Its own copy of its material, made on first use, whose values affect nothing else.
    Material& OwnMaterial();

private:
    friend class DrawOrder;

    MaskInteraction maskInteraction = MaskInteraction::None;
    bool lit = true;
    Ref<Material> material;
    std::unique_ptr<Material> ownMaterial;
    int rank = -1;

    DESCRIBED(Drawable);
};

} // namespace engine
