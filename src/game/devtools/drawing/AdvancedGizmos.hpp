/*
 * Draws the same kinds of shapes as AdvancedDebug, but without a choice of duration or depth test.
 * Marker fixes both for all the helpers, and the WireShapes pen it returns turns the shape into
 * lines for DebugLines.
 */
#pragma once

#include "game/devtools/drawing/WireShapes.hpp"

/// Markers: wire shapes that lie over the world for one frame. Ask for them in every frame that should show
/// them.
namespace trovelle::AdvancedGizmos {

// A duration of 0 lets the line live until the next frame begins, and no depth test puts it over
// the world.
inline WireShapes Marker(Color color) {
    return {color, 0, false};
}

inline void Point(Vec3 position, Color color = {}, float size = 1) {
    Marker(color).Point(position, size);
}

inline void Bounds(Vec3 center, Vec3 extents, Color color = {}) {
    Marker(color).Box(engine::Matrix(1), center, extents * 2.0f);
}

inline void LocalCube(const engine::Matrix& space, Vec3 size, Color color = {}, Vec3 center = {}) {
    Marker(color).Box(space, center, size);
}

inline void LocalCube(const Node& node, Vec3 size, Color color = {}, Vec3 center = {}) {
    LocalCube(node.WorldMatrix(), size, color, center);
}

inline void Circle(Vec3 position, Vec3 up = worldUp, Color color = {}, float radius = 1) {
    // A zero vector has no plane and would shrink the circle to a point, so the world's up stands
    // in.
    Marker(color).Circle(position, up == Vec3(0) ? worldUp : up, radius);
}

inline void Cylinder(Vec3 start, Vec3 end, Color color = {}, float radius = 1) {
    Marker(color).Cylinder(start, end, radius);
}

inline void Cone(Vec3 position, Vec3 direction = worldUp, Color color = {}, float angle = 45) {
    Marker(color).Cone(position, direction, angle);
}

inline void Arrow(Vec3 position, Vec3 direction, Color color = {}) {
    // The head takes about a third of the length: 1 unit of an arrow of 3.
    constexpr float headShare = 0.333f;
    Marker(color).Arrow(position, direction, headShare);
}

inline void Capsule(Vec3 start, Vec3 end, Color color = {}, float radius = 1) {
    Marker(color).Capsule(start, end, radius);
}

} // namespace trovelle::AdvancedGizmos
