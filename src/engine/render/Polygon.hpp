#pragma once

#include <span>
#include <vector>

#include "engine/base/Math.hpp"

namespace engine {

/// A component that has an outline in the world, whether or not it is enabled.
class PolygonShape {
public:
    virtual ~PolygonShape() = default;
    virtual std::vector<Vec2> WorldPoints() const = 0;
};

Bounds BoundsOf(std::span<const Vec2> points);
Vec2 ClosestOnEdge(Vec2 from, Vec2 to, Vec2 point);
/// Positive when the points run anticlockwise.
float SignedArea(std::span<const Vec2> polygon);
/// Anticlockwise.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);
/// A simple polygon as convex pieces: itself if it is convex, and otherwise triangles, joined where the join
/// stays convex and of few corners.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon);

} // namespace engine
