/*
 * Draws a picture over an area that follows from its pivot, the sprite's size and its flips. Area
 * keeps the flips as swapped edges for drawing, while LocalBounds puts the edges back in order for
 * callers that need a true box. CullingBounds caches the world box and works it out again once any
 * of the inputs in Extent differs.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Painter.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {

DESCRIBE(SpriteRenderer, Drawable) {
    type.Field("picture", &SpriteRenderer::picture);
    type.Field("color", &SpriteRenderer::color);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
    type.Field("additive", &SpriteRenderer::additive);
    type.Field("mode", &SpriteRenderer::mode);
    type.Field("size", &SpriteRenderer::size);
}

Vec2 SpriteRenderer::Size() const {
    if (mode != SpriteMode::Simple) {
        return size;
    }
    return picture ? picture->Size() : Vec2(0);
}

void SpriteRenderer::SetPicture(Ref<Picture> value) {
    SceneChanges::NoteLook();
    picture = value;
}

void SpriteRenderer::SetFlipX(bool value) {
    SceneChanges::NoteLook();
    flipX = value;
}

void SpriteRenderer::SetSize(Vec2 value) {
    SceneChanges::NoteLook();
    size = value;
    // Size() ignores the stored size while the mode is Simple, so without this switch the new
    // value would have no effect.
    if (mode == SpriteMode::Simple) {
        mode = SpriteMode::Stretched;
    }
}

Bounds SpriteRenderer::Area() const {
    const Vec2 pivot = picture ? picture->Pivot() : Vec2(0.5f);
    // With a size of 2 by 1, a centred pivot and flipX, the area runs from (1, -0.5) to (-1, 0.5).
    const Vec2 extent = Size() * Vec2(flipX ? -1 : 1, flipY ? -1 : 1);
    return {-pivot * extent, (1.0f - pivot) * extent};
}

Bounds SpriteRenderer::LocalBounds() const {
    const Bounds area = Area();
    return {glm::min(area.min, area.max), glm::max(area.min, area.max)};
}

std::optional<Bounds> SpriteRenderer::CullingBounds() const {
    const Extent extent{GetNode().MatrixStamp(), picture.Key(), size, mode, flipX, flipY};
    if (extent != kept.extent) {
        kept = {extent, WorldBounds()};
    } else if (SceneChanges::Checking() && picture && kept.world != WorldBounds()) {
        Log::Fault("{}: its bounds stood after an uncounted change", GetNode().Path());
    }
    return kept.world;
}

void SpriteRenderer::Draw(Painter& painter) {
    const Picture* shown = picture.Get();
    if (!shown) {
        return;
    }
    painter.SetAdditive(additive);
    switch (mode) {
        case SpriteMode::Simple:
        case SpriteMode::Stretched:
            painter.Rectangle(*shown, Area(), color);
            break;
        case SpriteMode::Sliced:
            painter.Sliced(*shown, Area(), shown->Border() / shown->PixelsPerUnit(), color);
            break;
        case SpriteMode::Tiled:
            // The last argument counts pictures along each axis: a size of 3 by 1 over a picture
            // of 1 by 1 gives (3, 1).
            painter.Tiled(*shown, CornersOf(Area(), color, {Vec2(0), size / shown->Size()}));
            break;
    }
}

} // namespace engine
