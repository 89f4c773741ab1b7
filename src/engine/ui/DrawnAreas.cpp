/*
 * Gathers the screen areas of the graphics below a node and remembers them between calls. A call
 * to Of first renews the list of rectangles if the tree stamp moved, then the canvas root if the
 * structure count moved, then compares the camera's lens with the last one. Only then does it go
 * through the rectangles, reusing an area whose inputs all stand.
 */
#include "engine/ui/DrawnAreas.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/SceneChanges.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

std::optional<DrawnAreas::Lens> DrawnAreas::LensOf(const Ref<Camera>& camera) {
    return camera ? std::optional<Lens>(Lens{camera->VisibleBounds(), camera->PixelSize()}) : std::nullopt;
}

void DrawnAreas::FindRects(const Node& node) {
    foundAt = node.TreeStamp();
    rects.clear();
    for (const auto graphic : node.GetComponentsInChildren<Graphic>()) {
        if (Rect* rect = Rect::Find(graphic->GetNode())) {
            rects.push_back({.rect = Ref<Rect>(rect)});
        }
    }
}

// A HUD whose buttons stand still while the view pans costs only a look at each rectangle's stamps.
const std::vector<Bounds>& DrawnAreas::Of(const Node& node) {
    if (foundAt != node.TreeStamp()) {
        FindRects(node);
    }
    // All below a canvas is seen through the same camera; below none, each finds its own.
    if (structure != SceneChanges::StructureCount()) {
        structure = SceneChanges::StructureCount();
        root = Canvas::RootOf(node);
        // A new root may mean another camera, so the stamps are cleared to have every area worked
        // out again.
        for (Kept& kept : rects) {
            kept.matrixStamp = 0;
        }
    }
    const Ref<Camera> camera = Canvas::CameraBelow(root);
    const std::optional<Lens> now = root ? LensOf(camera) : std::nullopt;
    // The exchange stores the new lens and compares the old one in one step; two overlays, both
    // without a lens, count as the same.
    const bool sameLens = std::exchange(lens, now) == now;
    fresh.clear();
    for (Kept& kept : rects) {
        if (!kept.rect) {
            continue;
        }
        const Rect& rect = *kept.rect;
        const uint64_t stamp = rect.GetNode().MatrixStamp();
        const Bounds local = rect.LocalBounds();
        const bool current = root && sameLens && kept.matrixStamp == stamp && kept.local == local;
        if (!current || SceneChanges::Checking()) {
            const Bounds area = root ? rect.ScreenBounds(camera) : rect.ScreenBounds();
            if (current && area != kept.area) {
                Log::Fault("an area drawn on the screen stood after an uncounted change, at {}",
                           rect.GetNode().Path());
            }
            kept.area = area;
            kept.matrixStamp = stamp;
            kept.local = local;
        }
        fresh.push_back(kept.area);
    }
    // The test for zero gives even an empty first result a version. Swapping keeps the old buffer
    // for the next call.
    if (fresh != areas || version == 0) {
        areas.swap(fresh);
        version = ++versions;
    }
    return areas;
}

} // namespace engine
