#pragma once

#include "game/devtools/drawing/DebugLines.hpp"

namespace trovelle {

inline constexpr Vec3 worldUp{0, 1, 0};

/// Makes shapes of debug lines, all in one style. AdvancedDebug and AdvancedGizmos are the usual ways to it.
struct WireShapes {
    void Line(Vec3 from, Vec3 to) const;
    void Point(Vec3 position, float size) const;
    void Box(const engine::Matrix& toWorld, Vec3 center, Vec3 size) const;
    void Circle(Vec3 position, Vec3 up, float radius) const;
    void WireSphere(Vec3 position, float radius) const;
    void Cylinder(Vec3 start, Vec3 end, float radius) const;
    /// The angle, in degrees, is that between its axis and its side.
    void Cone(Vec3 position, Vec3 direction, float angle) const;
    void Arrow(Vec3 position, Vec3 direction, float headShare) const;
    void Capsule(Vec3 start, Vec3 end, float radius) const;
    void Capsule2D(Vec3 start, Vec3 end, float radius) const;
    /// The same, but white if its colour is all zero.
    WireShapes Visible() const;

    Color color;
    float duration = 0;
    bool depthTest = true;
};

} // namespace trovelle
