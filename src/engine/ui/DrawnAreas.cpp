#include "engine/ui/DrawnAreas.hpp"

#include "engine/render/Camera.hpp"
#include "engine/scene/Node.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

std::vector<Bounds> DrawnAreas::Of(const Node& node) {
    if (foundAt != node.TreeStamp()) {
        foundAt = node.TreeStamp();
        rects.clear();
        for (const auto graphic : node.GetComponentsInChildren<Graphic>()) {
            if (Rect* rect = Rect::Find(graphic->GetNode())) {
                rects.emplace_back(rect);
            }
        }
    }
    // All below a canvas is seen through the same camera; below none, each finds its own.
    const Ref<Canvas> root = Canvas::RootOf(node);
    const Ref<Camera> camera = Canvas::CameraBelow(root);
    std::vector<Bounds> areas;
    for (const Ref<Rect>& rect : rects) {
        if (rect) {
            areas.push_back(root ? rect->ScreenBounds(camera) : rect->ScreenBounds());
        }
    }
    return areas;
}

} // namespace engine
