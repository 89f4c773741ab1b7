#pragma once

#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/ui/Anchors.hpp"

namespace engine {

class Camera;

/// A node's rectangle within its parent's, y up. It puts the node at its pivot, and follows when the node is
/// moved by other means.
///
/// Along an axis on which the anchors meet it has its `size`; along one on which they are apart it fills the
/// room between them less its `margin`. Without anchors it is centred if it has a size and fills its parent
/// if not. Without a pivot it turns about the point that matches its anchors.
class Rect final : public Component {
public:
    /// Adds one that fills the parent when the node has none.
    static Rect& Of(Node& node);
    static Rect* Find(const Node& node);

    /// How far the pivot lies from its anchor.
    Vec2 At() const;
    void SetAt(Vec2 value);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Along a stretched axis this moves the margins.
    void SetSize(Vec2 value);
    void SetSize(int axis, float length);
    void SetWidth(float width) { SetSize(0, width); }
    void SetHeight(float height) { SetSize(1, height); }

    Anchors GetAnchors() const;
    /// The pivot stays as it is.
    void SetAnchors(Anchors value);
    bool Stretches(int axis) const;
    Vec2 Pivot() const;
    void SetPivot(Vec2 value);
    Insets Margin() const { return margin; }
    void SetMargin(Insets value);

    /// In the node's own space, whose origin is the pivot.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;
    /// In pixels from the lower left, as seen through its canvas.
    Bounds ScreenBounds() const;
    /// The same through the camera of its canvas (Canvas::CameraOf) found beforehand, which one search can
    /// give for all the rectangles under a canvas.
    Bounds ScreenBounds(const Ref<Camera>& camera) const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    Vec2 LocalToScreen(Vec2 localPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;
    /// Moves the pivot to a point of the screen.
    void SetScreenPosition(Vec2 screenPoint);

    // For layouts. A driven length holds over size and margins until SetSize is called.
    float AuthoredLength(int axis) const { return std::max(size[axis], 0.0f); }
    void DriveLength(int axis, float length);
    void StopDriving();
    /// Puts its lower edge at this coordinate of the parent's space.
    void DriveEdge(int axis, float low);

    void OnFieldsChanged() override;

private:
    static constexpr float unset = -1;
    /// Until `at` is given, the node's own position stands in for it.
    static constexpr float nowhere = -1e30f;

    /// What it was last placed by, to tell what has changed since.
    struct Placement {
        Handle parent;
        Vec2 origin{0};
        Vec2 at{0};
        Vec2 position{0};
        uint32_t positionVersion = 0;
        Bounds bounds;
    };

    int WakeOrder() const override { return -100; }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Place(); }

    bool WasMoved() const;
    Bounds ParentBounds() const;
    /// The pivot's place in the parent when `at` is zero.
    Vec2 Origin() const;
    void Place();

    std::optional<Anchors> anchor;
    std::optional<Vec2> pivot;
    Vec2 at{nowhere};
    Vec2 size{unset};
    Insets margin;

    Vec2 driven{unset};
    std::optional<Placement> placed;

    Vec2 WorkOutSize() const;
    /// Moves whenever any rectangle's sizing fields are written, since a size follows its parents'.
    static inline uint64_t sizings = 1;
    /// The size last worked out, and when.
    struct KeptSize {
        uint64_t sizings = 0;
        uint64_t structure = 0;
        Vec2 size{0};
    };
    mutable std::optional<KeptSize> kept;

    DESCRIBED(Rect);
};

} // namespace engine
