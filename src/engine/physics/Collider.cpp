/*
 * Gives box and polygon colliders an outline in world space and measures points against it. Each
 * kind supplies LocalPoints; FreshWorldPoints adds the offset and applies the node's transform,
 * and CurrentShape keeps the result with its bounds for the queries. The kept shape stands while
 * the node's matrix stamp and the source of the points are unchanged, so a setter of anything else
 * that shapes the outline must call ForgetShape. Enabled colliders are also listed in one shared
 * vector.
 */
#include "engine/physics/Collider.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {
namespace {

// Holds plain pointers without owning them: OnEnable adds one, and OnDisable or the destructor
// removes it.
Global<std::vector<Collider*>> enabledColliders;

// The corners run around the box, as neighbours in the list are taken for the ends of an edge.
std::vector<Vec2> CornersOf(Bounds box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

/// Whether the edge crosses the ray that runs from the point to the right.
bool CrossesToTheRight(Vec2 from, Vec2 to, Vec2 point) {
    // Comparing with > on both ends counts a corner at the point's own height for just one of two
    // edges that pass through it. A level edge fails this first test, so the division below never
    // has a zero divisor.
    return (from.y > point.y) != (to.y > point.y) &&
           point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

// Empty without a picture, and the sprite's box when the picture has no outline of its own.
std::vector<Vec2> OutlineOf(const SpriteRenderer& sprite) {
    const Ref<Picture> picture = sprite.GetPicture();
    if (!picture) {
        return {};
    }
    if (picture->Outline().empty()) {
        return CornersOf(sprite.LocalBounds());
    }
    std::vector<Vec2> outline = picture->Outline();
    const Vec2 mirror(sprite.FlipX() ? -1 : 1, sprite.FlipY() ? -1 : 1);
    for (Vec2& point : outline) {
        // Stretches the outline from the picture's size to the sprite's: with a picture of 2 by 2
        // and a sprite of 4 by 2 flipped in x, the factor is (-2, 1) and (1, 1) becomes (-2, 1).
        point *= mirror * sprite.Size() / picture->Size();
    }
    return outline;
}

// Undoing each node above for every point of an outline took most of the time of a touch. The undoing is
// affine, so four points give all of it.
Matrix WorldToLocalMatrix(const Node& node) {
    const Vec3 origin = node.WorldToLocal(Vec3(0));
    Matrix matrix(1);
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 unit(0);
        unit[axis] = 1;
        // Where a unit vector lands, less where the origin lands, is one column of the matrix. If
        // x is halved and moved by 3, the unit lands at 3.5, and 3.5 - 3 gives the 0.5.
        matrix[axis] = Vec4(node.WorldToLocal(unit) - origin, 0);
    }
    matrix[3] = Vec4(origin, 1);
    return matrix;
}

} // namespace

DESCRIBE(Collider, Component) {
    type.Field("offset", &Collider::offset);
}

DESCRIBE(BoxCollider, Collider) {
    type.Field("size", &BoxCollider::size);
}

DESCRIBE(PolygonCollider, Collider) {
    type.Field("points", &PolygonCollider::points);
    type.Field("sprite", &PolygonCollider::sprite);
}

const std::vector<Collider*>& Collider::All() {
    return *enabledColliders;
}

// Even one freed without being disabled, as a torn-down world may be, must not stay listed.
Collider::~Collider() {
    std::erase(*enabledColliders, this);
}

void Collider::SetOffset(Vec2 value) {
    SceneChanges::Note();
    // The offset is not among the things that CurrentShape compares, so without this the old
    // outline would stay in use.
    ForgetShape();
    offset = value;
}

void Collider::OnFieldsChanged() {
    ForgetShape();
    Component::OnFieldsChanged();
}

void Collider::ReadAhead(int step) const {
    if (step == 0) {
        __builtin_prefetch(&GetNode());
    }
}

std::vector<Vec2> Collider::WorldPoints() const {
    return CurrentShape().points;
}

Bounds Collider::WorldBounds() const {
    return CurrentShape().bounds;
}

Vec2 Collider::ClosestPoint(Vec2 world) const {
    return ClosestOn(CurrentShape().points, world);
}

// The reference is to the collider's own kept shape, which a later call may rebuild in place.
const Collider::Shape& Collider::CurrentShape() const {
    const uint64_t matrix = GetNode().MatrixStamp();
    const Source source = SourceOfPoints();
    if (shape.matrix == matrix && shape.source == source) {
        // While checking is on, the outline is worked out again even on a match, to expose a
        // change that moved no stamp. The kept shape is returned all the same.
        if (SceneChanges::Checking() && FreshWorldPoints() != shape.points) {
            Log::Fault("{}: the shape stood after an uncounted change", DebugName());
        }
        return shape;
    }
    shape.matrix = matrix;
    shape.source = source;
    shape.points = FreshWorldPoints();
    shape.bounds = BoundsOf(shape.points);
    return shape;
}

std::vector<Vec2> Collider::FreshWorldPoints() const {
    std::vector<Vec2> points = LocalPoints();
    for (Vec2& point : points) {
        // The offset is added before the transform, so it turns and scales with the node.
        point = GetNode().LocalToWorld({point + offset, 0});
    }
    return points;
}

// Goes over the edges once for two answers: the nearest point on them, and whether an odd number
// of them crosses the ray to the right, which means inside. For a square from (0, 0) to (2, 2),
// the point (3, 1) gives (2, 1), while (1, 1) lies inside and is its own closest point. Without
// points the result is infinite.
Vec2 Collider::ClosestOn(const std::vector<Vec2>& points, Vec2 world) {
    Vec2 closest(std::numeric_limits<float>::infinity());
    bool inside = false;
    for (size_t index = 0; index < points.size(); ++index) {
        const Vec2 from = points[index];
        // The remainder closes the outline: of four points, the last one pairs with the first.
        const Vec2 to = points[(index + 1) % points.size()];
        inside ^= CrossesToTheRight(from, to, world);
        const Vec2 candidate = ClosestOnEdge(from, to, world);
        if (glm::distance(candidate, world) < glm::distance(closest, world)) {
            closest = candidate;
        }
    }
    return inside ? world : closest;
}

float Collider::DistanceTo(Vec2 world) const {
    return glm::distance(ClosestPoint(world), world);
}

// The outline is never nearer than its bounds, so when these are already too far the edges need no
// look. With bounds up to (2, 2), the point (5, 1) is 3 away, and a limit of 2 gives infinity. A
// finite result may still exceed the limit, when the bounds are near enough but the outline is
// not.
float Collider::DistanceTo(Vec2 world, float within) const {
    const auto& [matrix, source, points, bounds] = CurrentShape();
    if (points.empty()) {
        return std::numeric_limits<float>::infinity();
    }
    const Vec2 nearest = glm::clamp(world, bounds.min, bounds.max);
    return glm::distance(nearest, world) > within ? std::numeric_limits<float>::infinity()
                                                  : glm::distance(ClosestOn(points, world), world);
}

void Collider::OnEnable() {
    enabledColliders->emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(*enabledColliders, this);
}

void BoxCollider::SetSize(Vec2 value) {
    SceneChanges::Note();
    ForgetShape();
    size = value;
}

std::vector<Vec2> BoxCollider::LocalPoints() const {
    // Centred on the node's origin before the offset: a size of (2, 4) runs from (-1, -2) to (1,
    // 2).
    return CornersOf({-size / 2.0f, size / 2.0f});
}

void PolygonCollider::SetPoints(std::vector<Vec2> value) {
    SceneChanges::Note();
    // Points set by hand leave the source empty, so replacing one such list by another would
    // otherwise go unnoticed.
    ForgetShape();
    points = std::move(value);
}

// Points set by hand win over the sprite's outline. With neither, the collider has no points.
std::vector<Vec2> PolygonCollider::LocalPoints() const {
    if (!points.empty()) {
        return points;
    }
    const SpriteRenderer* source = Sprite();
    std::vector<Vec2> outline = source ? OutlineOf(*source) : std::vector<Vec2>();
    if (source && &source->GetNode() != &GetNode()) {
        // Read from right to left: out of the sprite's node into the world, then into this node,
        // whose own transform FreshWorldPoints applies afterwards.
        const Matrix toHere = WorldToLocalMatrix(GetNode()) * source->GetNode().WorldMatrix();
        for (Vec2& point : outline) {
            point = Vec2(toHere * Vec4(point, 0, 1));
        }
    }
    return outline;
}

void PolygonCollider::ReadAhead(int step) const {
    Collider::ReadAhead(step);
    // There is a searched-out sprite to fetch only if neither a sprite nor points were given and
    // an earlier search found one.
    if (sprite || !points.empty() || !foundSprite) {
        return;
    }
    if (step == 0) {
        // Asking for memory that has since been freed does no harm.
        __builtin_prefetch(foundSprite);
    } else if (foundAt == GetNode().TreeStamp()) {
        // Only while the stamp stands is the sprite there to be read.
        __builtin_prefetch(&foundSprite->GetNode());
    }
}

// Names what the outline is drawn from, so that CurrentShape notices a change in it. If OutlineOf
// comes to read another property of the sprite, that has to be added here too.
Collider::Source PolygonCollider::SourceOfPoints() const {
    const SpriteRenderer* source = points.empty() ? Sprite() : nullptr;
    if (!source) {
        return {};
    }
    return {.sprite = static_cast<uint64_t>(source->InstanceId()),
            .spriteMatrix = source->GetNode().MatrixStamp(),
            .picture = source->GetPicture().Key(),
            .size = source->Size(),
            .flipX = source->FlipX(),
            .flipY = source->FlipY()};
}

// The assigned sprite goes first. Otherwise the search result is kept as a plain pointer, to be
// followed only while the tree stamp stands; finding nothing is remembered too and not searched
// for again.
const SpriteRenderer* PolygonCollider::Sprite() const {
    if (sprite) {
        return sprite.Get();
    }
    if (foundAt != GetNode().TreeStamp()) {
        foundAt = GetNode().TreeStamp();
        foundSprite = GetComponentInChildren<SpriteRenderer>().Get();
    } else if (SceneChanges::Checking() && foundSprite != GetComponentInChildren<SpriteRenderer>().Get()) {
        Log::Fault("{}: the sprite found stood after an uncounted change", DebugName());
    }
    return foundSprite;
}

} // namespace engine
