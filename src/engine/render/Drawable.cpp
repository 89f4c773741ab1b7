/*
 * Works out a drawable's world bounds, and picks its material: its own copy once OwnMaterial has
 * made one, or else the shared one.
 */
#include "engine/render/Drawable.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Polygon.hpp"

namespace engine {

DESCRIBE(Drawable, Sortable) {
    type.Field("maskInteraction", &Drawable::maskInteraction);
    type.Field("lit", &Drawable::lit);
    type.Field("material", &Drawable::material);
}

Drawable::Drawable() = default;
Drawable::~Drawable() = default;

Bounds Drawable::WorldBounds() const {
    const auto [min, max] = LocalBounds();
    // All four corners are needed once the node is turned: a unit square at 45 degrees spans about
    // 1.41 each way.
    std::array corners{min, Vec2(max.x, min.y), max, Vec2(min.x, max.y)};
    for (Vec2& corner : corners) {
        corner = GetNode().LocalToWorld(Vec3(corner, 0));
    }
    return BoundsOf(corners);
}

Ref<Material> Drawable::GetMaterial() const {
    return ownMaterial ? Ref<Material>(ownMaterial.get()) : material;
}

void Drawable::SetMaterial(Ref<Material> shared) {
    // Without this, handing back its own material would destroy it in the reset below.
    if (ownMaterial && shared == ownMaterial.get()) {
        return;
    }
    material = shared;
    ownMaterial.reset();
}

Material& Drawable::OwnMaterial() {
    if (!ownMaterial) {
        ownMaterial = std::make_unique<Material>();
        if (material) {
            ownMaterial->CopyFrom(*material);
        }
    }
    return *ownMaterial;
}

} // namespace engine
