#include "apps/driver/Areas.hpp"

#include "engine/render/Camera.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/Polygon.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"

namespace driver {

using namespace engine;

namespace {

constexpr float faintestAlpha = 0.01f;

std::optional<Bounds> Overlap(const Bounds& a, const Bounds& b) {
    const Bounds overlap{glm::max(a.min, b.min), glm::min(a.max, b.max)};
    return overlap.Size().x > 0 && overlap.Size().y > 0 ? std::optional(overlap) : std::nullopt;
}

void Grow(std::optional<Bounds>& area, const std::optional<Bounds>& part) {
    if (part) {
        area = area ? Bounds{glm::min(area->min, part->min), glm::max(area->max, part->max)} : part;
    }
}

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

std::optional<Bounds> AreaOf(const DrawItem& item) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(item.drawable)) {
        return graphic->VisibleArea(item.state);
    }
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.drawable);
    const float alpha = item.state.alpha * (sprite ? sprite->GetColor().a : 1);
    const std::optional<Bounds> shown = Overlap(item.drawable->WorldBounds(), item.state.clip);
    if (!shown || alpha < faintestAlpha) {
        return std::nullopt;
    }
    return OnScreen(item.drawable->GetNode(), *shown, item.state.space);
}

/// Where a sprite's picture paints within its outline, in the world; its rectangle where it has none.
Bounds OutlineBounds(const SpriteRenderer& sprite) {
    const Ref<Picture> picture = sprite.GetPicture();
    if (!picture || picture->Outline().empty()) {
        return sprite.WorldBounds();
    }
    const Vec2 scale =
        Vec2(sprite.FlipX() ? -1 : 1, sprite.FlipY() ? -1 : 1) * sprite.Size() / picture->Size();
    std::vector<Vec2> points;
    for (const Vec2 point : picture->Outline()) {
        points.emplace_back(sprite.GetNode().LocalToWorld(Vec3(point * scale, 0)));
    }
    return BoundsOf(points);
}

std::optional<Bounds> ColliderArea(const Node& node) {
    std::optional<Bounds> world;
    for (const Ref<PolygonShape>& shape : node.GetComponentsInChildren<PolygonShape>()) {
        for (const Vec2 point : shape->WorldPoints()) {
            Grow(world, Bounds{point, point});
        }
    }
    return world ? OnScreen(node, *world, DrawSpace::World) : std::nullopt;
}

} // namespace

Bounds ScreenArea() {
    return {Vec2(0), Vec2(Screen::Size())};
}

std::optional<Bounds> DrawnArea(const Node& node) {
    std::optional<Bounds> own;
    std::optional<Bounds> below;
    for (const DrawItem& item : DrawOrder::Sort()) {
        if (const Node& drawn = item.drawable->GetNode(); drawn.IsWithin(node)) {
            Grow(&drawn == &node ? own : below, AreaOf(item));
        }
    }
    return own ? own : below;
}

std::optional<Bounds> PaintedArea(const Node& node) {
    std::optional<Bounds> area;
    for (const DrawItem& item : DrawOrder::Sort()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(item.drawable);
        if (!sprite || !sprite->GetNode().IsWithin(node) || !AreaOf(item)) {
            continue;
        }
        if (const std::optional<Bounds> shown = Overlap(OutlineBounds(*sprite), item.state.clip)) {
            Grow(area, OnScreen(sprite->GetNode(), *shown, item.state.space));
        }
    }
    return area;
}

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
    std::optional<size_t> lastBack;
    const std::vector<DrawItem>& items = DrawOrder::Sort();
    for (size_t index = 0; index < items.size(); ++index) {
        const Node& drawn = items[index].drawable->GetNode();
        const std::optional<Bounds> area = AreaOf(items[index]);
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
                over.clear();
            }
            continue;
        }
        const std::optional<Bounds> area = passed && isSprite ? AreaOf(item) : std::nullopt;
        if (area && area->Contains(point)) {
            over.push_back(Ref<Node>(const_cast<Node*>(&drawn)));
        }
    }
    std::ranges::reverse(over);
    return over;
}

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
        if (over && glm::all(glm::greaterThan(over->Size(), leastPixels))) {
            return Ref<Node>(const_cast<Node*>(&drawn));
        }
    }
    return nullptr;
}

// A row before another may reach the feet behind it, so a sliver of overlap is no fault.
bool AreDrawnInOneAnother(const Node& one, const Node& other) {
    constexpr float sliver = 0.15f;
    const auto a = DrawnArea(one);
    const auto b = DrawnArea(other);
    if (!a || !b || !DrawnOver(one, other)) {
        return false;
    }
    const Vec2 overlap = glm::max(glm::min(a->max, b->max) - glm::max(a->min, b->min), Vec2(0));
    const float smaller = std::min(a->Size().x * a->Size().y, b->Size().x * b->Size().y);
    return smaller > 0 && overlap.x * overlap.y > sliver * smaller;
}

} // namespace driver
