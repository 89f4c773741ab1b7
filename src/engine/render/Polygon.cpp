#include "engine/render/Polygon.hpp"

namespace engine {
namespace {

constexpr size_t mostCornersOfPiece = 16;

/// Positive when the path from a through b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> CornerAt(const std::vector<Vec2>& polygon, size_t index) {
    const size_t count = polygon.size();
    return {polygon[(index + count - 1) % count], polygon[index], polygon[(index + 1) % count]};
}

bool IsConvex(const std::vector<Vec2>& polygon) {
    for (size_t index = 0; index < polygon.size(); ++index) {
        if (SignedArea(CornerAt(polygon, index)) < 0) {
            return false;
        }
    }
    return true;
}

bool IsEar(const std::vector<Vec2>& corner, const std::vector<Vec2>& polygon) {
    const auto intrudes = [&](Vec2 point) {
        return std::ranges::find(corner, point) == corner.end() && Turn(corner[0], corner[1], point) >= 0 &&
               Turn(corner[1], corner[2], point) >= 0 && Turn(corner[2], corner[0], point) >= 0;
    };
    return SignedArea(corner) > 0 && std::ranges::none_of(polygon, intrudes);
}

} // namespace

Bounds BoundsOf(std::span<const Vec2> points) {
    Bounds bounds = points.empty() ? Bounds() : Bounds{points.front(), points.front()};
    for (const Vec2 point : points) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

Vec2 ClosestOnEdge(Vec2 from, Vec2 to, Vec2 point) {
    const Vec2 edge = to - from;
    const float lengthSquared = glm::dot(edge, edge);
    return lengthSquared == 0 ? from : from + edge * Clamp01(glm::dot(point - from, edge) / lengthSquared);
}

float SignedArea(std::span<const Vec2> polygon) {
    float area = 0;
    for (size_t index = 2; index < polygon.size(); ++index) {
        area += Turn(polygon[0], polygon[index - 1], polygon[index]) / 2;
    }
    return area;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
    std::vector<Vec2> hull;
    // The lower chain from left to right, then the upper one back.
    for (int chain = 0; chain < 2 && !points.empty(); ++chain) {
        const size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && Turn(hull[hull.size() - 2], hull.back(), point) <= 0) {
                hull.pop_back();
            }
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> polygon) {
    if (SignedArea(polygon) < 0) {
        std::ranges::reverse(polygon);
    }
    if (polygon.size() >= 3 && polygon.size() <= mostCornersOfPiece && IsConvex(polygon)) {
        return {polygon};
    }
    std::vector<std::vector<Vec2>> pieces;
    size_t index = 0;
    // A polygon that crosses itself runs out of ears, and is left partly filled.
    for (size_t misses = 0; polygon.size() >= 3 && misses < polygon.size();) {
        index %= polygon.size();
        if (auto corner = CornerAt(polygon, index); IsEar(corner, polygon)) {
            pieces.push_back(std::move(corner));
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(index));
            misses = 0;
        } else {
            ++misses;
        }
        ++index;
    }
    return pieces;
}

} // namespace engine
