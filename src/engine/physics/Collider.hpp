#pragma once

#include "engine/render/Polygon.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class SpriteRenderer;

/// A shape in the world. While enabled, Physics finds it by its node's layer, and it takes the touches that a
/// handler on or above its node wants. For touch it lies as far in front as the sprites on or below its node.
class Collider : public Component, public PolygonShape {
public:
    /// All that are enabled. Each leaves the list as it is disabled, and at the latest as it is destroyed.
    static const std::vector<Collider*>& All();
    ~Collider() override;

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);

    // These answer from the node's present transform, whether or not the collider is enabled.
    std::vector<Vec2> WorldPoints() const override;
    Bounds WorldBounds() const;
    bool OverlapPoint(Vec2 world) const { return DistanceTo(world) == 0; }
    /// The point itself when it is inside.
    Vec2 ClosestPoint(Vec2 world) const;
    /// Infinite when it has no shape.
    float DistanceTo(Vec2 world) const;
    /// The same, but infinite when farther than that: most shapes are answered from their bounds alone.
    float DistanceTo(Vec2 world, float within) const;
    bool IsPlaced() const override { return true; }
    /// Asks the memory for its node and whatever else its shape is checked against, without waiting: a
    /// sweep over all colliders calls it a few ahead, so that their reads overlap. The later step asks for
    /// what the first brought within reach.
    virtual void ReadAhead(int step) const;

protected:
    /// Whatever else than its own fields and its node's place the local points are worked out from, such as
    /// a sprite whose outline they follow. Equal sources give equal points.
    struct Source {
        uint64_t sprite = 0;
        uint64_t spriteMatrix = 0;
        uint64_t picture = 0;
        Vec2 size{0};
        bool flipX = false;
        bool flipY = false;

        bool operator==(const Source&) const = default;
    };

    virtual std::vector<Vec2> LocalPoints() const = 0;
    virtual Source SourceOfPoints() const { return {}; }
    /// Its own fields have changed, and so its shape.
    void ForgetShape() { shape.matrix = 0; }
    void OnFieldsChanged() override;

private:
    /// The world points and their bounds, as they stood at a stamp of the node's matrix and a source.
    struct Shape {
        uint64_t matrix = 0;
        Source source;
        std::vector<Vec2> points;
        Bounds bounds;
    };

    static Vec2 ClosestOn(const std::vector<Vec2>& points, Vec2 world);
    void OnEnable() override;
    void OnDisable() override;
    /// Worked out again only once what it follows has changed, since a touch asks it of every collider.
    const Shape& CurrentShape() const;
    std::vector<Vec2> FreshWorldPoints() const;

    Vec2 offset{0};
    mutable Shape shape;

    DESCRIBED(Collider);
};

/// A rectangle around its node.
class BoxCollider : public Collider {
public:
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

private:
    std::vector<Vec2> LocalPoints() const override;

    Vec2 size{1};

    DESCRIBED(BoxCollider);
};

/// Any simple polygon. Without points it has the outline of a sprite, and follows that sprite's picture and
/// place.
class PolygonCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value);

private:
    std::vector<Vec2> LocalPoints() const override;
    Source SourceOfPoints() const override;
    void ReadAhead(int step) const override;
    /// The one whose outline it has, if any.
    const SpriteRenderer* Sprite() const;

    std::vector<Vec2> points;
    /// By default the first active one on or below its node.
    Ref<SpriteRenderer> sprite;
    /// That first one, as the tree below stood at a stamp: a search would take most of a touch. A sprite
    /// that goes restamps the tree above it, so the pointer stands as long as the stamp does.
    mutable SpriteRenderer* foundSprite = nullptr;
    mutable uint64_t foundAt = 0;

    DESCRIBED(PolygonCollider);
};

} // namespace engine
