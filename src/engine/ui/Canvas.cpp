/*
 * Fits screen canvases to the screen in each layout phase and answers which camera and scale apply
 * to a node. Everything follows from the topmost canvas above the node: its mode picks the draw
 * space, the draw space decides whether there is a camera, and without one, world positions are
 * taken as pixels. Canvases list themselves in Awake, and FitAll drops the destroyed ones before
 * it walks the list.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/ui/Rect.hpp"

namespace engine {
namespace {

Global<std::vector<Ref<Canvas>>> canvases;

void FitAll() {
    std::erase(*canvases, nullptr);
    for (const auto& canvas : *canvases) {
        if (canvas->Mode() != CanvasMode::World && canvas->GetNode().ActiveInHierarchy()) {
            canvas->Fit();
        }
    }
}

// After the camera has come to rest.
const FrameHook hook(Phase::Layout, FitAll, 100);

} // namespace

DESCRIBE(Canvas, SortedCanvas) {
    type.Field("mode", &Canvas::mode);
    type.Field("overrideSorting", &Canvas::overrideSorting);
    type.Field("reference", &Canvas::reference);
}

// Walked up rather than gathered, since every canvas asks for its root in every frame.
Ref<Canvas> Canvas::RootOf(const Node& node) {
    Ref<Canvas> root;
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>()) {
            // Overwritten on the way up, so the topmost canvas wins; the result is null if there
            // is none.
            root = canvas;
        }
    }
    return root;
}

Ref<Camera> Canvas::CameraOf(const Node& node) {
    return CameraBelow(RootOf(node));
}

// Without any canvas the main camera is used, and that may itself be null.
Ref<Camera> Canvas::CameraBelow(const Ref<Canvas>& root) {
    return root && root->Space() == DrawSpace::Overlay ? nullptr : Camera::Main();
}

Vec2 Canvas::WorldToScreen(const Node& node, Vec2 world) {
    const Ref<Camera> camera = CameraOf(node);
    return camera ? camera->WorldToScreen(world) : world;
}

Vec2 Canvas::ScreenToWorld(const Node& node, Vec2 screenPoint) {
    const Ref<Camera> camera = CameraOf(node);
    return camera ? camera->ScreenToWorld(screenPoint) : screenPoint;
}

float Canvas::ScaleFactor() const {
    return RootOf(GetNode())->FactorAsRoot();
}

float Canvas::FactorAsRoot() const {
    // The smaller ratio keeps the whole reference visible: 1920x1080 over 1280x960 gives 1.5 and
    // 1.125, so 1.125. A screen of size 0 counts as 1 pixel, since Fit divides by the factor.
    const Vec2 ratio = Vec2(glm::max(Screen::Size(), Vec2i(1))) / reference;
    return std::min(ratio.x, ratio.y);
}

// Every frame for every canvas: it is found to be its own root once, and the rest follows from that.
void Canvas::Fit() {
    Node& node = GetNode();
    if (mode == CanvasMode::World || RootOf(node) != this) {
        StopFitting();
        return;
    }
    fitted = true;
    const Vec2 pixels = Screen::Size();
    const float factor = FactorAsRoot();
    Rect& rect = Rect::Of(node);
    // At factor 1.125, a 1920x1080 screen becomes about 1707 by 960 canvas units.
    rect.DriveLength(0, pixels.x / factor);
    rect.DriveLength(1, pixels.y / factor);

    const Ref<Camera> camera = CameraBelow(this);
    const Vec2 inherited = node.Parent() ? Vec2(node.Parent()->WorldScale()) : Vec2(1);
    // Dividing by the parent's scale cancels it: under a parent scaled by 2, a factor of 1.125
    // without a camera becomes 0.5625.
    const Vec3 scale(factor * (camera ? camera->UnitsPerPixel() : 1) / inherited, 1);
    if (scale != node.LocalScale()) {
        node.SetLocalScale(scale);
    }
    // The node sits at its pivot, so a pivot of (0.5, 0.5) on 1920x1080 places it at pixel (960,
    // 540), converted to world units if there is a camera.
    const Vec2 pivot = pixels * rect.Pivot();
    node.SetPosition(camera ? camera->ScreenToWorld(pivot) : pivot);
}

// Its mode and sorting decide where all below it is drawn, which is more than a change of look.
void Canvas::OnFieldsChanged() {
    SceneChanges::Note();
    SortedCanvas::OnFieldsChanged();
}

void Canvas::SetOverrideSorting(bool value) {
    SceneChanges::Note();
    overrideSorting = value;
}

DrawSpace Canvas::Space() const {
    if (mode == CanvasMode::World) {
        return DrawSpace::World;
    }
    // Camera mode falls back to the overlay while there is no main camera.
    return mode == CanvasMode::Camera && Camera::Main() ? DrawSpace::Camera : DrawSpace::Overlay;
}

void Canvas::Awake() {
    canvases->emplace_back(this);
    Rect::Of(GetNode());
}

void Canvas::StopFitting() {
    // Acts only on the first call after a fit, so a canvas that was never fitted keeps its own
    // scale and place.
    if (std::exchange(fitted, false)) {
        GetNode().SetLocalScale(Vec3(1));
        Rect::Of(GetNode()).StopDriving();
        Rect::Of(GetNode()).SetAt(Vec2(0));
    }
}

} // namespace engine
