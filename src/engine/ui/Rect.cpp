/*
 * Works out where an interface rectangle lies and how big it is, from its anchors, margins, pivot
 * and its parent's rectangle. Setters change a field and end in Place, which writes the node's
 * position, remembers what it wrote and passes a change of bounds on to the children. At compares
 * the node with that memory to notice moves made from outside. Code that changes something
 * WorkOutSize reads must also raise the sizings count before the size is next asked for, or Size
 * returns the old one.
 */
#include "engine/ui/Rect.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/layout/Layout.hpp"

namespace engine {
namespace {

// All four corners are needed because the mapping may rotate: a box of 2 by 2 turned by 45 degrees
// spans about 2.83 each way, which two opposite corners alone would miss.
template <class Mapping>
Bounds MapCorners(Bounds box, const Mapping& map) {
    Bounds mapped{map(box.min), map(box.min)};
    for (const Vec2 corner : {box.max, Vec2(box.min.x, box.max.y), Vec2(box.max.x, box.min.y)}) {
        const Vec2 point = map(corner);
        mapped = {glm::min(mapped.min, point), glm::max(mapped.max, point)};
    }
    return mapped;
}

} // namespace

DESCRIBE(Rect, Component) {
    type.Field("anchor", &Rect::anchor);
    type.Field("pivot", &Rect::pivot);
    type.Field("at", &Rect::at);
    type.Field("size", &Rect::size);
    type.Field("margin", &Rect::margin);
}

Rect& Rect::Of(Node& node) {
    Rect* existing = Find(node);
    return existing ? *existing : *node.AddComponent<Rect>();
}

Rect* Rect::Find(const Node& node) {
    for (const auto& owned : node.OwnedComponents()) {
        Component* component = owned.get();
        if (auto* rect = dynamic_cast<Rect*>(component)) {
            return rect;
        }
    }
    return nullptr;
}

Vec2 Rect::At() const {
    if (at.x == nowhere) {
        return GetNode().LocalPosition();
    }
    // The field holds unless the node was moved since the last placement; then the offset is read
    // back from the node's position.
    if (!placed || at != placed->at || !WasMoved()) {
        return at;
    }
    const Vec2 position = GetNode().LocalPosition();
    // Under the same parent the offset counts from the origin used back then. Under a new parent
    // that origin means nothing, so it is worked out afresh.
    return position - (GetNode().Parent() == placed->parent ? placed->origin : Origin());
}

void Rect::SetAt(Vec2 value) {
    at = value;
    if (placed) {
        // Takes the node's present position as known. Otherwise, setting the same offset again
        // after an outside move would let At bring the moved position back.
        placed->position = GetNode().LocalPosition();
        placed->positionVersion = GetNode().PositionVersion();
    }
    Place();
}

// A stretched rectangle's size asks its parent's, and so on up, finding each rectangle among its node's
// components: drawing the interface asked for the same sizes thousands of times a frame. A size is kept until
// a rectangle's sizing fields or the tree change.
Vec2 Rect::Size() const {
    const bool current =
        kept && kept->sizings == sizings && kept->structure == SceneChanges::StructureCount();
    if (current && !SceneChanges::Checking()) {
        return kept->size;
    }
    const Vec2 size = WorkOutSize();
    if (current && size != kept->size) {
        Log::Fault("a rectangle's size stood after an uncounted change, at {}", GetNode().Path());
    }
    kept = KeptSize{sizings, SceneChanges::StructureCount(), size};
    return size;
}

Vec2 Rect::WorkOutSize() const {
    const Anchors anchors = GetAnchors();
    const Vec2 span = anchors.max - anchors.min;
    // The parent is asked only for an axis that stretches and is not driven, which spares the walk
    // up the tree.
    const bool needsParent = (span.x != 0 && driven.x < 0) || (span.y != 0 && driven.y < 0);
    const Vec2 room = needsParent ? span * ParentBounds().Size() - margin.Total() : Vec2(0);
    Vec2 result = driven;
    for (const int axis : {0, 1}) {
        if (driven[axis] < 0) {
            // A driven length wins, then the fixed size, then the room between the anchors.
            // Anchors from 0 to 1 in a parent of 400 with margins of 10 and 10 leave 380.
            result[axis] = std::max(span[axis] == 0 ? size[axis] : room[axis], 0.0f);
        }
    }
    return result;
}

void Rect::SetSize(Vec2 value) {
    ++sizings;
    // Without explicit anchors a negative width means stretching, so the size is set first to make
    // both axes fixed before they are handled one by one.
    if (!anchor) {
        size = glm::max(value, Vec2(0));
    }
    SetSize(0, value.x);
    SetSize(1, value.y);
}

void Rect::SetSize(int axis, float length) {
    ++sizings;
    driven[axis] = unset;
    if (Stretches(axis)) {
        // Makes implied anchors explicit, so that the margins below have something lasting to
        // count from.
        anchor = GetAnchors();
        const float span = (anchor->max - anchor->min)[axis] * ParentBounds().Size()[axis];
        // A stretched axis gets its length through its margins: in a parent of 400 with margins 10
        // and 10, a length of 300 leaves an excess of 80. A pivot of 0.5 adds 40 to each side, and
        // the pivot stays where it was.
        const float excess = span - margin.Total()[axis] - length;
        margin.low[axis] += excess * Pivot()[axis];
        margin.high[axis] += excess * (1 - Pivot()[axis]);
    } else {
        size[axis] = std::max(length, 0.0f);
    }
    Place();
}

Anchors Rect::GetAnchors() const {
    return anchor.value_or(size.x < 0 ? Anchors::Stretch() : Anchors());
}

void Rect::SetAnchors(Anchors value) {
    ++sizings;
    // Without a pivot of its own the rectangle uses the anchors' centre, so the present one is
    // fixed before the anchors change.
    pivot = Pivot();
    anchor = value;
    Place();
}

bool Rect::Stretches(int axis) const {
    const Anchors anchors = GetAnchors();
    return anchors.min[axis] != anchors.max[axis];
}

Vec2 Rect::Pivot() const {
    return pivot.value_or(GetAnchors().Center());
}

void Rect::SetPivot(Vec2 value) {
    // The sizings count stays as it is, since no size depends on the pivot.
    pivot = value;
    Place();
}

void Rect::SetMargin(Insets value) {
    ++sizings;
    margin = value;
    Place();
}

Bounds Rect::LocalBounds() const {
    const Vec2 extent = Size();
    // The pivot is the node's zero point: a length of 100 with a pivot of 0.25 runs from -25 to
    // 75.
    const Vec2 low = -Pivot() * extent;
    return {low, low + extent};
}

Bounds Rect::WorldBounds() const {
    return MapCorners(LocalBounds(), [this](Vec2 point) { return Vec2(GetNode().LocalToWorld({point, 0})); });
}

Bounds Rect::ScreenBounds() const {
    // One search for the canvas above serves all four corners.
    return ScreenBounds(Canvas::CameraOf(GetNode()));
}

Bounds Rect::ScreenBounds(const Ref<Camera>& camera) const {
    return MapCorners(WorldBounds(),
                      [&camera](Vec2 point) { return camera ? camera->WorldToScreen(point) : point; });
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint) const {
    return GetNode().WorldToLocal({Canvas::ScreenToWorld(GetNode(), screenPoint), 0});
}

Vec2 Rect::LocalToScreen(Vec2 localPoint) const {
    return Canvas::WorldToScreen(GetNode(), GetNode().LocalToWorld({localPoint, 0}));
}

bool Rect::ContainsScreenPoint(Vec2 screenPoint) const {
    // Every point maps to the pivot of a rectangle that is scaled to nothing.
    const Vec3 scale = GetNode().WorldScale();
    return scale.x != 0 && scale.y != 0 && LocalBounds().Contains(ScreenToLocal(screenPoint));
}

void Rect::SetScreenPosition(Vec2 screenPoint) {
    GetNode().SetPosition(Canvas::ScreenToWorld(GetNode(), screenPoint));
    Place();
}

void Rect::DriveLength(int axis, float length) {
    length = std::max(length, 0.0f);
    // Place runs only when the length really changes, so driving the same length again costs next
    // to nothing.
    if (std::exchange(driven[axis], length) != length) {
        ++sizings;
        Place();
    }
}

void Rect::StopDriving() {
    ++sizings;
    driven = Vec2(unset);
    Place();
}

void Rect::DriveEdge(int axis, float low) {
    Vec2 wanted = At();
    // Solves Place's sum for the offset: for an edge at 20, with local minimum -50 and origin 100,
    // it is 20 + 50 - 100 = -30.
    wanted[axis] = low - LocalBounds().min[axis] - Origin()[axis];
    SetAt(wanted);
}

void Rect::OnFieldsChanged() {
    ++sizings;
    Component::OnFieldsChanged();
    Place();
}

void Rect::OnEnable() {
    Place();
    Layout::MarkDirty(GetNode());
}

void Rect::OnDisable() {
    Layout::MarkDirty(GetNode());
}

// An animation writes the position without setting it, and a change of parent may set it to the same numbers.
bool Rect::WasMoved() const {
    const Node& node = GetNode();
    return Vec2(node.LocalPosition()) != placed->position ||
           node.PositionVersion() != placed->positionVersion;
}

Bounds Rect::ParentBounds() const {
    const Ref<Node> parent = GetNode().Parent();
    const Rect* rect = parent ? Find(*parent) : nullptr;
    return rect ? rect->LocalBounds() : Bounds();
}

Vec2 Rect::Origin() const {
    const Bounds parent = ParentBounds();
    const Anchors anchors = GetAnchors();
    const Vec2 stretched(Stretches(0), Stretches(1));
    // Margins count only on stretched axes. In a parent from -200 to 200, anchors 0 to 1 with
    // margins 10 and 30 give -190 to 170, and a pivot of 0.5 puts the origin at -10.
    const Vec2 low = parent.min + anchors.min * parent.Size() + margin.low * stretched;
    const Vec2 high = parent.min + anchors.max * parent.Size() - margin.high * stretched;
    return low + (high - low) * Pivot();
}

void Rect::Place() {
    Node& node = GetNode();
    // Takes in any outside move first, or the position written below would undo it.
    at = At();
    const Vec2 origin = Origin();
    const Bounds bounds = LocalBounds();
    const bool resized = !placed || placed->bounds != bounds;
    node.SetLocalPosition(origin + at);
    // Recorded after the write, so that the position version includes it and WasMoved does not
    // mistake it for someone else's move.
    placed = Placement{node.Parent(), origin, at, origin + at, node.PositionVersion(), bounds};
    if (!resized) {
        return;
    }
    // A clip to the rectangle reads its bounds.
    SceneChanges::Note();
    Layout::MarkDirty(node);
    // Children depend on these bounds, not on the position, so they are placed again only after a
    // resize; each passes it on only if its own bounds change.
    for (const auto& child : node.OwnedChildren()) {
        if (Rect* rect = Find(*child)) {
            rect->Place();
        }
    }
}

} // namespace engine
