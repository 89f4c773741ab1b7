/*
 * Draws debugging shapes by building a WireShapes pen from the colour, duration and depth test,
 * then calling one of its methods. The pen breaks the shape into lines and hands them to
 * DebugLines, which keeps them until their time is up. With the default depth test they lie under
 * furniture and people; pass false to see them on top.
 */
#pragma once

#include "game/devtools/drawing/WireShapes.hpp"

/// Wire shapes in the world, for debugging. Each stays for its duration in seconds, or else for one frame.
namespace trovelle::AdvancedDebug {

// The scale is the full length of each stroke, so 1 reaches half a unit to either side.
inline void Point(Vec3 position, Color color = {}, float scale = 1, float duration = 0,
                  bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Visible().Point(position, scale);
}

// Extents are half sizes: (1, 2, 3) gives a box of 2 by 4 by 6 along the world's axes.
inline void Bounds(Vec3 center, Vec3 extents, Color color = {}, float duration = 0, bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Box(engine::Matrix(1), center, extents * 2.0f);
}

inline void LocalCube(const engine::Matrix& space, Vec3 size, Color color = {}, Vec3 center = {},
                      float duration = 0, bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Visible().Box(space, center, size);
}

// The node's matrix is read once, so a box with a duration stays behind when the node moves.
inline void LocalCube(const Node& node, Vec3 size, Color color = {}, Vec3 center = {}, float duration = 0,
                      bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Box(node.WorldMatrix(), center, size);
}

inline void Circle(Vec3 position, Vec3 up = worldUp, Color color = {}, float radius = 1, float duration = 0,
                   bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Circle(position, up, radius);
}

inline void WireSphere(Vec3 position, Color color = {}, float radius = 1, float duration = 0,
                       bool depthTest = true) {
    WireShapes{color, duration, depthTest}.WireSphere(position, radius);
}

inline void Cylinder(Vec3 start, Vec3 end, Color color = {}, float radius = 1, float duration = 0,
                     bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Cylinder(start, end, radius);
}

// The position is the tip, and the length of the direction is the height. The angle runs from the
// axis to the side, so 45 degrees makes the base radius equal to the height.
inline void Cone(Vec3 position, Vec3 direction = worldUp, Color color = {}, float angle = 45,
                 float duration = 0, bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Cone(position, direction, angle);
}

inline void Arrow(Vec3 position, Vec3 direction, Color color = {}, float duration = 0,
                  bool depthTest = true) {
    constexpr float headShare = 0.25f;
    WireShapes{color, duration, depthTest}.Arrow(position, direction, headShare);
}

// Start and end are the outer tips: 6 units apart with a radius of 1, the cap centres are 4 apart.
inline void Capsule(Vec3 start, Vec3 end, Color color = {}, float radius = 1, float duration = 0,
                    bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Capsule(start, end, radius);
}

inline void DebugCapsule2D(Vec3 start, Vec3 end, Color color, float radius = 1, float duration = 0,
                           bool depthTest = true) {
    WireShapes{color, duration, depthTest}.Capsule2D(start, end, radius);
}

} // namespace trovelle::AdvancedDebug
