/*
 * Works out where nodes appear on the screen and which of them covers which, from the list of
 * drawables in drawing order. The area functions pick a node's items from that list, turn them
 * into screen boxes and join these into one. The functions about covering rely on a later item
 * being drawn over an earlier one. PaintedFigure goes finer and tests single points against the
 * pixels of the pictures, which are read once and kept. Throughout, an empty optional means that
 * there is nothing to see.
 */
#include "apps/driver/Areas.hpp"

#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Polygon.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"

#include <map>

namespace driver {

using namespace engine;

namespace {

// An item whose alpha is below this counts as not drawn: a sprite of alpha 0.05 under a parent
// state of 0.1 comes to 0.005 and is left out.
constexpr float faintestAlpha = 0.01f;

// Boxes that only touch do not overlap: 0 to 10 and 10 to 20 share a width of 0, which gives none.
std::optional<Bounds> Overlap(const Bounds& a, const Bounds& b) {
    const Bounds overlap{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return overlap.Size().x > 0 && overlap.Size().y > 0 ? std::optional(overlap) : std::nullopt;
}

// Widens the area to the box around both. A missing part changes nothing, and the first part
// becomes the area, so callers can start from none.
void Grow(std::optional<Bounds>& area, const std::optional<Bounds>& part) {
    if (part) {
        area = area ? Bounds{glm::min(area->min, part->min), glm::max(area->max, part->max)} : part;
    }
}

// Overlay bounds are already in pixels, while those of the world go through the main camera.
// Without a camera, or on a layer it does not see, nothing is on the screen.
std::optional<Bounds> OnScreen(const Node& node, const Bounds& bounds, DrawSpace space) {
    if (space == DrawSpace::Overlay) {
        return Overlap(bounds, ScreenArea());
    }
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->Sees(node.Layer())) {
        return std::nullopt;
    }
    return Overlap({camera->WorldToScreen(bounds.min), camera->WorldToScreen(bounds.max)}, ScreenArea());
}

std::optional<Bounds> AreaOf(const Drawable& drawable, const DrawState& state) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(&drawable)) {
        return graphic->VisibleArea(state);
    }
    // A drawable that is neither a graphic nor a sprite has no colour to ask for here, so only the
    // alpha of its state counts.
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(&drawable);
    const float alpha = state.alpha * (sprite ? sprite->GetColor().a : 1);
    // The clip is in the same space as the drawable's bounds, so it is applied before the change
    // to pixels.
    const std::optional<Bounds> shown = Overlap(drawable.WorldBounds(), state.clip);
    if (!shown || alpha < faintestAlpha) {
        return std::nullopt;
    }
    return OnScreen(drawable.GetNode(), *shown, state.space);
}

std::optional<Bounds> AreaOf(const DrawItem& item) {
    return AreaOf(*item.drawable, item.state);
}

/// Where a sprite's picture paints within its outline, in the world; its rectangle where it has none.
Bounds OutlineBounds(const SpriteRenderer& sprite) {
    const Ref<Picture> picture = sprite.GetPicture();
    if (!picture || picture->Outline().empty()) {
        return sprite.WorldBounds();
    }
    // Takes outline points from the picture's own size to the sprite's. A picture of 2 by 1 shown
    // at 4 by 1 and flipped sideways has the scale (-2, 1), so the point (0.5, 0.2) lands at (-1,
    // 0.2).
    const Vec2 scale =
        Vec2(sprite.FlipX() ? -1 : 1, sprite.FlipY() ? -1 : 1) * sprite.Size() / picture->Size();
    std::vector<Vec2> points;
    for (const Vec2 point : picture->Outline()) {
        // Each point is moved on its own, so the box also fits a node that is turned.
        points.emplace_back(sprite.GetNode().LocalToWorld(Vec3(point * scale, 0)));
    }
    return BoundsOf(points);
}

/// What of the area a picture seen only inside masks paints: no more than the masks reach, as the drawing's
/// stencil lets through, so that the glint that sweeps a piece of litter, a long streak cut to the piece's
/// shape, covers no more than the piece. Without a mask it is not drawn at all.
std::optional<Bounds> WithinMasks(const DrawItem& item, const Bounds& area) {
    const std::vector<SpriteMask*> masks = DrawOrder::MasksOf(item);
    if (masks.empty()) {
        // On a canvas an item without masks keeps its whole area; elsewhere it shows nothing.
        return item.state.onCanvas ? std::optional(area) : std::nullopt;
    }
    std::optional<Bounds> reach;
    for (const SpriteMask* mask : masks) {
        const auto shape = mask->GetNode().GetComponent<SpriteRenderer>();
        // A mask with a shape of its own rather than its sprite's is taken to reach over all of the area.
        Grow(reach, shape && shape->GetPicture() == mask->GetPicture() ? OutlineBounds(*shape) : area);
    }
    // The reach is one box around all the masks, so a gap between two of them counts as reached.
    return reach ? Overlap(area, *reach) : std::nullopt;
}

std::optional<Bounds> ColliderArea(const Node& node) {
    std::optional<Bounds> world;
    for (const Ref<PolygonShape>& shape : node.GetComponentsInChildren<PolygonShape>()) {
        for (const Vec2 point : shape->WorldPoints()) {
            // Each corner enters as a box without size, and Grow spreads the area over them.
            Grow(world, Bounds{point, point});
        }
    }
    return world ? OnScreen(node, *world, DrawSpace::World) : std::nullopt;
}

/// Where each picture paints, read once for as long as the driver runs: the figures wear many pictures and
/// are judged again in every view.
const std::vector<bool>& PaintedPixels(const Picture& picture) {
    // Below this a pixel is a soft edge or a clear margin, which the eye does not read as the figure.
    constexpr uint8_t paintedAlpha = 128;
    // References into a std::map stay valid when entries are added, so callers can hold one
    // picture's pixels while another's are read.
    static std::map<uint64_t, std::vector<bool>> read;
    const uint64_t key = Ref<Picture>(const_cast<Picture*>(&picture)).Key();
    auto found = read.find(key);
    if (found == read.end()) {
        const Bitmap pixels = picture.ReadPixels();
        std::vector<bool> painted;
        painted.reserve(pixels.Pixels().size());
        for (const Pixel pixel : pixels.Pixels()) {
            painted.push_back(pixel.a >= paintedAlpha);
        }
        found = read.emplace(key, std::move(painted)).first;
    }
    return found->second;
}

} // namespace

Bounds ScreenArea() {
    return {Vec2(0), Vec2(Screen::Size())};
}

// Each axis is cut off at zero by itself: areas that share 5 pixels across but lie apart in height
// give (5, 0), so both parts must be above zero for a real overlap.
Vec2 OverlapSize(const Bounds& a, const Bounds& b) {
    return glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), Vec2(0));
}

std::optional<Bounds> DrawnArea(const Node& node) {
    std::optional<Bounds> own;
    std::optional<Bounds> below;
    for (const DrawItem& item : DrawOrder::Sort()) {
        if (const Node& drawn = item.drawable->GetNode(); drawn.IsWithin(node)) {
            // Told apart by address: the node's own drawing is kept from that of the nodes below
            // it, because it wins whenever it shows, even if theirs reaches further.
            Grow(&drawn == &node ? own : below, AreaOf(item));
        }
    }
    return own ? own : below;
}

std::optional<Bounds> UnfadedArea(const Node& node) {
    std::optional<Bounds> area;
    for (const DrawItem& item : DrawOrder::Sort()) {
        if (item.drawable->GetNode().IsWithin(node)) {
            DrawState unfaded = item.state;
            // Changes a copy, so the sorted list stays as it is. Only the alpha of the state is
            // lifted; that of a sprite's own colour still counts in AreaOf.
            unfaded.alpha = 1;
            Grow(area, AreaOf(*item.drawable, unfaded));
        }
    }
    return area;
}

std::optional<Bounds> PaintedArea(const Node& node) {
    std::optional<Bounds> area;
    for (const DrawItem& item : DrawOrder::Sort()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.drawable);
        // AreaOf serves only as a test here, to drop sprites that are faded, clipped or off the
        // screen. The area itself is then measured anew from the outline.
        if (!sprite || !sprite->GetNode().IsWithin(node) || !AreaOf(item)) {
            continue;
        }
        std::optional<Bounds> shown = Overlap(OutlineBounds(*sprite), item.state.clip);
        if (shown && sprite->GetMaskInteraction() == MaskInteraction::VisibleInsideMask) {
            shown = WithinMasks(item, *shown);
        }
        if (shown) {
            // Clip and masks are applied first, in the item's own space; only what is left is
            // turned into pixels.
            Grow(area, OnScreen(sprite->GetNode(), *shown, item.state.space));
        }
    }
    return area;
}

// Tries what takes touches first, then what is drawn, and last the bare rectangle, so a collider
// decides the aim even where the picture is larger.
std::optional<Bounds> AimedArea(const Node& node) {
    if (const std::optional<Bounds> collider = ColliderArea(node)) {
        return collider;
    }
    if (const std::optional<Bounds> drawn = DrawnArea(node)) {
        return drawn;
    }
    const Rect* rect = Rect::Find(node);
    return rect ? Overlap(rect->ScreenBounds(), ScreenArea()) : std::nullopt;
}

std::optional<bool> DrawnOver(const Node& front, const Node& back) {
    const std::optional<Bounds> frontArea = DrawnArea(front);
    const std::optional<Bounds> backArea = DrawnArea(back);
    if (!frontArea || !backArea || !Overlap(*frontArea, *backArea)) {
        return std::nullopt;
    }
    // Only the parts that lie over the other count: a menu beside a character is not the character.
    std::optional<size_t> lastFront;
    // Each ends as the highest index that counts. With the front at 4 and 9 and the back at 7, the
    // answer is true, since 9 is above 7.
    std::optional<size_t> lastBack;
    const std::vector<DrawItem>& items = DrawOrder::Sort();
    for (size_t index = 0; index < items.size(); ++index) {
        const Node& drawn = items[index].drawable->GetNode();
        const std::optional<Bounds> area = AreaOf(items[index]);
        // An item within both nodes is taken for the front if it overlaps the back's area, as this
        // branch is tried first.
        if (area && drawn.IsWithin(front) && Overlap(*area, *backArea)) {
            lastFront = index;
        } else if (area && drawn.IsWithin(back) && Overlap(*area, *frontArea)) {
            lastBack = index;
        }
    }
    if (!lastFront || !lastBack) {
        return std::nullopt;
    }
    return *lastFront > *lastBack;
}

std::vector<Ref<Node>> SpritesOver(const Node& node, Vec2 point) {
    std::vector<Ref<Node>> over;
    bool passed = false;
    for (const DrawItem& item : DrawOrder::Sort()) {
        const Node& drawn = item.drawable->GetNode();
        const bool isSprite = dynamic_cast<const SpriteRenderer*>(item.drawable) != nullptr;
        // The node's own canvases, such as a bubble, are drawn over all the world and count for nothing here.
        if (drawn.IsWithin(node)) {
            passed = passed || isSprite;
            if (isSprite) {
                // Starting again at each sprite of the node leaves only those drawn after its last
                // one.
                over.clear();
            }
            continue;
        }
        const std::optional<Bounds> area = passed && isSprite ? AreaOf(item) : std::nullopt;
        if (area && area->Contains(point)) {
            over.push_back(Ref<Node>(const_cast<Node*>(&drawn)));
        }
    }
    // Gathered in drawing order, so the frontmost stands last until this turns the list round.
    std::ranges::reverse(over);
    return over;
}

// One pass is enough: when an item comes up, the list behind holds just the parts of the node
// drawn before it, which are the ones it can cover.
Ref<Node> DrawnOverAny(const Node& node, const std::function<bool(const Node& drawn)>& counts) {
    std::vector<Bounds> behind;
    for (const DrawItem& item : DrawOrder::Sort()) {
        const Node& drawn = item.drawable->GetNode();
        const std::optional<Bounds> area = AreaOf(item);
        if (!area) {
            continue;
        }
        if (drawn.IsWithin(node)) {
            behind.push_back(*area);
        } else if (counts(drawn) && std::ranges::any_of(behind, [&](const Bounds& under) {
                       return Overlap(*area, under).has_value();
                   })) {
            return Ref<Node>(const_cast<Node*>(&drawn));
        }
    }
    return nullptr;
}

Ref<Node> DrawnWithinOver(const Node& root, const Bounds& area, Vec2 leastPixels) {
    for (const DrawItem& item : DrawOrder::Sort()) {
        const Node& drawn = item.drawable->GetNode();
        const Image* image = dynamic_cast<const Image*>(item.drawable);
        if (!drawn.IsWithin(root) || (image && image->IsBlank())) {
            continue;
        }
        const std::optional<Bounds> shown = AreaOf(item);
        const std::optional<Bounds> over = shown ? Overlap(*shown, area) : std::nullopt;
        // Both sides must be larger than asked: with (5, 5), a strip of 5 by 40 does not count.
        if (over && glm::all(glm::greaterThan(over->Size(), leastPixels))) {
            return Ref<Node>(const_cast<Node*>(&drawn));
        }
    }
    return nullptr;
}

// Notes areas and alphas as they are now, and plain pointers to the sprites, so a figure is to be
// used while its nodes live and before they move.
PaintedFigure::PaintedFigure(const Node& node) : camera(Camera::Main()) {
    for (const DrawItem& item : DrawOrder::Sort()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.drawable);
        const std::optional<Bounds> shown =
            sprite && sprite->GetNode().IsWithin(node) && item.state.space == DrawSpace::World ? AreaOf(item)
                                                                                               : std::nullopt;
        if (shown && sprite->GetPicture()) {
            sprites.push_back({sprite, *shown, item.state.alpha * sprite->GetColor().a});
            Grow(area, shown);
        }
    }
}

float PaintedFigure::Step() {
    // About two pixels of a tablet, whatever the screen: fine enough for a pigtail, coarse enough to be
    // quick.
    constexpr float samplesUp = 384;
    // A screen 1536 pixels high gives a step of 4 and one of 768 a step of 2; below 384 it stays
    // at 1, so no pixel is judged twice.
    return std::max(1.0f, static_cast<float>(Screen::Size().y) / samplesUp);
}

int PaintedFigure::Count(float step) const {
    return area ? Count(*area, step, [this](Vec2 point) { return Paints(point); }) : 0;
}

// One sprite that paints the point is enough. The box is tested first because it is far cheaper
// than looking up the pixel.
bool PaintedFigure::Paints(Vec2 point) const {
    return camera && std::ranges::any_of(sprites, [&](const Part& part) {
               return part.area.Contains(point) && Paints(part, point);
           });
}

bool PaintedFigure::Paints(const Part& part, Vec2 point) const {
    // Much stricter than the limit for being drawn at all: a sprite less than half opaque still
    // adds to the figure's area but paints no point.
    constexpr float faint = 0.5f;
    const Ref<Picture> picture = part.sprite->GetPicture();
    if (part.alpha < faint) {
        return false;
    }
    const Vec2 local(part.sprite->GetNode().WorldToLocal(Vec3(camera->ScreenToWorld(point), 0)));
    const Vec2 flip(part.sprite->FlipX() ? -1 : 1, part.sprite->FlipY() ? -1 : 1);
    // Undoes the drawing to find the place in the picture, from 0 to 1. For a sprite of 2 by 2
    // with its pivot at (0.5, 0.5), the local point (0.5, 0) gives (0.75, 0.5), or (0.25, 0.5)
    // when flipped sideways. In a picture of 100 by 100 pixels the first is pixel (75, 50).
    const Vec2 uv = local * flip / part.sprite->Size() + picture->Pivot();
    const Vec2i size = picture->PixelSize();
    if (uv.x < 0 || uv.y < 0 || uv.x >= 1 || uv.y >= 1 || size.x <= 0 || size.y <= 0) {
        return false;
    }
    const std::vector<bool>& painted = PaintedPixels(*picture);
    // A place just below 1 can round up to the full size when multiplied, so it is held to the
    // last pixel.
    const Vec2i pixel = glm::min(Vec2i(uv * Vec2(size)), size - 1);
    const size_t index = static_cast<size_t>(pixel.y) * size.x + pixel.x;
    return index < painted.size() && painted[index];
}

bool AreDrawnInOneAnother(const Node& one, const Node& other) {
    // A row before another may reach the feet behind it, or a hat the hem above it, so a sliver is no fault.
    constexpr float sliver = 0.04f;
    const std::optional<float> share = ShareDrawnInOneAnother(one, other);
    return share && *share > sliver;
}

std::optional<float> ShareDrawnInOneAnother(const Node& one, const Node& other) {
    const PaintedFigure a(one);
    const PaintedFigure b(other);
    // Figures whose boxes are apart are settled here, without reading a pixel.
    const std::optional<Bounds> both = a.Area() && b.Area() ? Overlap(*a.Area(), *b.Area()) : std::nullopt;
    if (!both) {
        return std::nullopt;
    }
    const float step = PaintedFigure::Step();
    const auto inBoth = [&](Vec2 point) { return a.Paints(point) && b.Paints(point); };
    // All three counts use the same step, so that they can be divided by one another. With 30
    // shared points, and 200 and 600 in the figures, the share is 30 / 200 = 0.15, well above the
    // sliver allowed.
    const int shared = PaintedFigure::Count(*both, step, inBoth);
    const int smaller = std::min(a.Count(step), b.Count(step));
    if (shared == 0 || smaller == 0) {
        return std::nullopt;
    }
    return static_cast<float>(shared) / static_cast<float>(smaller);
}

} // namespace driver
