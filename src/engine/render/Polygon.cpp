#include "engine/render/Polygon.hpp"

#include <limits>
#include <numeric>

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

/// Where the piece runs from a straight to b: the index of a.
size_t EdgeAt(const std::vector<Vec2>& piece, Vec2 a, Vec2 b) {
    for (size_t index = 0; index < piece.size(); ++index) {
        if (piece[index] == a && piece[(index + 1) % piece.size()] == b) {
            return index;
        }
    }
    return piece.size();
}

/// The two convex pieces, both anticlockwise, as one across the edge from a to b of the first, which the
/// second runs back from b to a; none where either lacks it.
std::vector<Vec2> JoinedAt(const std::vector<Vec2>& first, const std::vector<Vec2>& second, Vec2 a, Vec2 b) {
    const size_t along = EdgeAt(first, a, b);
    const size_t back = EdgeAt(second, b, a);
    std::vector<Vec2> joined;
    if (along == first.size() || back == second.size()) {
        return joined;
    }
    // Round the first from b to a, then the second from just after a to just before b.
    for (size_t step = 1; step <= first.size(); ++step) {
        joined.push_back(first[(along + step) % first.size()]);
    }
    for (size_t step = 2; step < second.size(); ++step) {
        joined.push_back(second[(back + step) % second.size()]);
    }
    return joined;
}

/// An edge of one triangle, from `from` to `to`, that another runs back along.
struct Diagonal {
    size_t first = 0;
    size_t second = 0;
    Vec2 from{0};
    Vec2 to{0};
};

/// Ear clipping leaves thin triangles, many of which a drawing would cut again into every repeat of its
/// pattern that they cross: neighbours are joined across the diagonals between them wherever the join stays
/// convex and small.
std::vector<std::vector<Vec2>> Joined(std::vector<std::vector<Vec2>> triangles,
                                      const std::vector<Diagonal>& diagonals) {
    std::vector<size_t> into(triangles.size());
    std::iota(into.begin(), into.end(), 0);
    const auto holder = [&](size_t piece) {
        while (into[piece] != piece) {
            piece = into[piece];
        }
        return piece;
    };
    for (const Diagonal& diagonal : diagonals) {
        const size_t first = holder(diagonal.first);
        const size_t second = holder(diagonal.second);
        if (first == second || triangles[first].size() + triangles[second].size() - 2 > mostCornersOfPiece) {
            continue;
        }
        std::vector<Vec2> joined = JoinedAt(triangles[first], triangles[second], diagonal.from, diagonal.to);
        if (!joined.empty() && IsConvex(joined)) {
            triangles[first] = std::move(joined);
            triangles[second].clear();
            into[second] = first;
        }
    }
    std::erase_if(triangles, [](const std::vector<Vec2>& piece) { return piece.empty(); });
    return triangles;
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
    std::vector<Diagonal> diagonals;
    // For each corner, the ear cut off beyond the edge to the next corner, if any.
    constexpr size_t outline = std::numeric_limits<size_t>::max();
    std::vector<size_t> beyond(polygon.size(), outline);
    size_t index = 0;
    // A polygon that crosses itself runs out of ears, and is left partly filled.
    for (size_t misses = 0; polygon.size() >= 3 && misses < polygon.size();) {
        index %= polygon.size();
        if (auto corner = CornerAt(polygon, index); IsEar(corner, polygon)) {
            const size_t count = polygon.size();
            const size_t before = (index + count - 1) % count;
            const size_t ear = pieces.size();
            for (const auto& [edge, from] : {std::pair(before, 0), std::pair(index, 1)}) {
                if (beyond[edge] != outline) {
                    diagonals.push_back({ear, beyond[edge], corner[from], corner[from + 1]});
                }
            }
            pieces.push_back(std::move(corner));
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(index));
            beyond.erase(beyond.begin() + static_cast<std::ptrdiff_t>(index));
            beyond[before < index ? before : before - 1] = ear;
            misses = 0;
        } else {
            ++misses;
        }
        ++index;
    }
    return Joined(std::move(pieces), diagonals);
}

} // namespace engine
