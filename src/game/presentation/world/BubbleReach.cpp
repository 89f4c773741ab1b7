#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "game/presentation/world/BubbleInView.hpp"
#include "game/presentation/world/BubbleRules.hpp"

// How near what it belongs to a bubble stays: pulled in from the edge, over something large, or with its tail
// pointing at its owner.

namespace trovelle {
namespace {

/// So far a bubble pulled in from the edge may stand from the part of what it belongs to that the screen
/// shows, in pixels.
constexpr float touchPixels = 16;
/// Kept between a bubble that steps and what it steps off, in pixels, as `StaysInView` keeps it.
constexpr float gapPixels = 8;
/// How far into the top of its owner a bubble whose tail points at her may come down, as a share of her
/// height: over her hair, not her eyes.
constexpr float intoHeadShare = 0.1f;
/// How far beyond the breadth of its owner the tail of a bubble that points at her may stand, in pixels: over
/// the edge of her hair.
constexpr float tailSlackPixels = 4;
/// How far above the top of its owner the tail of a bubble that points at her may stand, as a share of its
/// own height: over the head of one who sits beside her on a bench, still plainly hers.
constexpr float highestShare = 0.9f;

} // namespace

// A "!" that steps a bubble's breadth aside from a neighbour, or far over her head, points at the floor
// beside her or at whoever stands behind, and reads as nobody's or as theirs. One whose tail points at its
// owner keeps the tail, the middle of its lower edge, within her breadth, and between a little into the top
// of her head and nearly a bubble above it; where it stands unmoved it may always stay.
std::optional<engine::Bounds> BubbleInView::Aim(const engine::Bounds& box,
                                                const std::optional<engine::Bounds>& owned,
                                                float unitsPerPixel) const {
    if (!pointsAtOwner || !owned) {
        return std::nullopt;
    }
    const float rim = rimUnits / unitsPerPixel;
    const Vec2 size = box.Size();
    const float drawnHeight = size.y - 2 * rim;
    const float lowest = owned->max.y - intoHeadShare * owned->Size().y;
    const float highest = owned->max.y + highestShare * drawnHeight;
    // The way out keeps a gap within what it is given, as it does within the screen.
    const engine::Bounds aim{
        Vec2(owned->min.x - tailSlackPixels - size.x / 2, lowest - rim) - gapPixels,
        Vec2(owned->max.x + tailSlackPixels + size.x / 2, highest - rim + size.y) + gapPixels};
    const engine::Bounds unmoved{box.min - gapPixels, box.max + gapPixels};
    return Joined(aim, unmoved);
}

std::optional<engine::Bounds> BubbleInView::OwnerOnScreen(const engine::Camera& camera) const {
    if (!owner) {
        return std::nullopt;
    }
    const engine::Bounds world = owner->WorldBounds();
    return Spanning(camera.WorldToScreen(world.min), camera.WorldToScreen(world.max));
}

// Pulled in all the way, the bubble of a gift that is mostly off the screen would float far from it: it comes
// in only while enough of what it belongs to shows, and no farther than to touch that.
std::optional<engine::Bounds> BubbleInView::Reach(const engine::Bounds& box, const engine::Bounds& screen,
                                                  const std::optional<engine::Bounds>& owned) const {
    // A bubble over something large stands anywhere over the part that shows.
    if (!owned || whileOwnerShows) {
        return screen;
    }
    const engine::Bounds& under = *owned;
    const engine::Bounds seen{glm::max(under.min, screen.min), glm::min(under.max, screen.max)};
    // Half of it, or a bubble's breadth of something large, tells the player what the bubble is over.
    const Vec2 needed = glm::min(under.Size() * 0.5f, box.Size());
    if (glm::any(glm::lessThan(seen.max - seen.min, needed))) {
        return std::nullopt;
    }
    const Vec2 grown = box.Size() + touchPixels;
    const engine::Bounds near{glm::min(seen.min - grown, box.min - touchPixels),
                              glm::max(seen.max + grown, box.max + touchPixels)};
    return engine::Bounds{glm::max(near.min, screen.min), glm::min(near.max, screen.max)};
}

// A bubble over something large, such as a terrace, is wanted wherever enough of that shows to be told.
bool BubbleInView::OwnerShows(const engine::Bounds& box, const engine::Bounds& screen,
                              const std::optional<engine::Bounds>& owned) const {
    if (!whileOwnerShows || !owned) {
        return false;
    }
    const engine::Bounds& under = *owned;
    const Vec2 shown = glm::min(under.max, screen.max) - glm::max(under.min, screen.min);
    return glm::all(glm::greaterThanEqual(shown, box.Size()));
}

} // namespace trovelle
