#pragma once

#include "engine/base/Enum.hpp"
#include "engine/render/DrawState.hpp"

namespace engine {

class Camera;

/// Overlay covers everything; Camera fills the main camera's view and sorts with the world; World stands in
/// it.
NAMED_ENUM(CanvasMode, Overlay, Camera, World);

/// The root of a piece of interface. Unless it stands in the world, it fills the screen and is scaled so that
/// its reference size just fits: a wider or taller screen adds room. Within another canvas it only affects
/// sorting.
class Canvas : public SortedCanvas {
public:
    /// The outermost canvas at or above the node; may be empty.
    static Ref<Canvas> RootOf(const Node& node);
    // Between a node's world positions and pixels, whatever kind of canvas it is on, or none.
    static Vec2 WorldToScreen(const Node& node, Vec2 world);
    static Vec2 ScreenToWorld(const Node& node, Vec2 screenPoint);
    /// The camera that maps the node's world positions to pixels; empty where they are pixels already.
    static Ref<Camera> CameraOf(const Node& node);
    /// The same for all that stands below this root canvas (RootOf), or below none when it is empty.
    static Ref<Camera> CameraBelow(const Ref<Canvas>& root);

    CanvasMode Mode() const { return mode; }
    void SetOverrideSorting(bool value);
    /// Pixels for each canvas unit, on a canvas that fills the screen.
    float ScaleFactor() const;
    /// Follows the screen and the camera now, as it does at the end of every frame.
    void Fit();

    DrawSpace Space() const override;
    bool OverridesSorting() const override { return overrideSorting; }

private:
    int WakeOrder() const override { return -200; }
    void Awake() override;
    void OnEnable() override { Fit(); }
    void OnParentChanged() override { Fit(); }
    void OnFieldsChanged() override;
    void StopFitting();
    /// The scale factor of the canvas that is the root of all below it.
    float FactorAsRoot() const;

    CanvasMode mode = CanvasMode::Overlay;
    bool overrideSorting = false;
    Vec2 reference{1920, 1080};

    bool fitted = false;

    DESCRIBED(Canvas);
};

} // namespace engine
