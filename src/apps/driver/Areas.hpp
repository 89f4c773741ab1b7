#pragma once

#include "engine/scene/Node.hpp"

namespace engine {
class Camera;
class SpriteRenderer;
} // namespace engine

#include <functional>
#include <optional>

// Where nodes lie on the screen, in pixels from the lower left.
namespace driver {

engine::Bounds ScreenArea();
/// How much of two areas overlaps, in pixels each way; nothing where they do not.
engine::Vec2 OverlapSize(const engine::Bounds& a, const engine::Bounds& b);
/// What the node draws, or else what its children draw; none when it is all faded, clipped or off the screen.
std::optional<engine::Bounds> DrawnArea(const engine::Node& node);
/// What the node and its children would draw were none of them faded out, as a bubble is under a soft light;
/// none when that is clipped or off the screen.
std::optional<engine::Bounds> UnfadedArea(const engine::Node& node);
/// What the node's sprites paint: each within its picture's outline where the picture has one, else its whole
/// rectangle, whose clear margins the eye does not see; canvases and particles left out. None when nothing of
/// them shows.
std::optional<engine::Bounds> PaintedArea(const engine::Node& node);
/// Where to aim at the node: also colliders and rectangles that draw nothing count.
std::optional<engine::Bounds> AimedArea(const engine::Node& node);
/// Whether, where the two overlap on the screen, the first is drawn after the second; none when they do not.
std::optional<bool> DrawnOver(const engine::Node& front, const engine::Node& back);
/// Whether much of one figure is drawn over the other, as one who stands behind another shows only a face, or
/// a pigtail lies over a face: judged by what their pictures paint, so that two who only touch are apart.
bool AreDrawnInOneAnother(const engine::Node& one, const engine::Node& other);
/// Of the smaller of the two figures, the share that the other is painted over or under; none when they do
/// not meet.
std::optional<float> ShareDrawnInOneAnother(const engine::Node& one, const engine::Node& other);

/// Where a figure's sprites paint on the screen, pixel by pixel: not their clear margins or soft edges, nor
/// the canvases and particles it holds, such as a bubble.
class PaintedFigure {
public:
    explicit PaintedFigure(const engine::Node& node);
    /// All its sprites' rectangles on the screen; none when none shows.
    const std::optional<engine::Bounds>& Area() const { return area; }
    bool Paints(engine::Vec2 point) const;
    /// The points of its area, so many pixels apart, that it paints.
    int Count(float step) const;
    /// The distance apart, in pixels, of the points that are judged.
    static float Step();
    template <class Test>
    static int Count(const engine::Bounds& bounds, float step, const Test& test) {
        int count = 0;
        for (float y = bounds.min.y + step / 2; y < bounds.max.y; y += step) {
            for (float x = bounds.min.x + step / 2; x < bounds.max.x; x += step) {
                count += test(engine::Vec2(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

private:
    struct Part {
        const engine::SpriteRenderer* sprite;
        engine::Bounds area;
        float alpha;
    };
    bool Paints(const Part& part, engine::Vec2 point) const;

    engine::Ref<engine::Camera> camera;
    std::vector<Part> sprites;
    std::optional<engine::Bounds> area;
};
/// The sprites of the world that are drawn after the node, over the point of the screen, front first.
std::vector<engine::Ref<engine::Node>> SpritesOver(const engine::Node& node, engine::Vec2 point);
/// The first drawable that the test accepts and that is drawn after some of what the node draws, over it on
/// the screen; none when nothing is.
engine::Ref<engine::Node> DrawnOverAny(const engine::Node& node,
                                       const std::function<bool(const engine::Node& drawn)>& counts);
/// The first thing at or below the root that draws over more of the area of the screen than so many pixels
/// each way, such as a button or a plate of the HUD that takes no touch; none when nothing does. A picture
/// that only takes touches draws nothing.
engine::Ref<engine::Node> DrawnWithinOver(const engine::Node& root, const engine::Bounds& area,
                                          engine::Vec2 leastPixels);

} // namespace driver
