/*
 * Breaks wire shapes into straight lines that carry the pen's colour, duration and depth test.
 * Every shape ends in Line, which adds to DebugLines. Round shapes take their directions from
 * Frame and their curves from Arc, and capsules also share CapCentres and CapsuleSide. The methods
 * are const and keep nothing between calls.
 */
#include "game/devtools/drawing/WireShapes.hpp"

namespace trovelle {
namespace {

constexpr float tiny = 0.00001f;
constexpr int circleSegments = 90;
constexpr int sphereSegments = 36;
constexpr int quarterSegments = 25;
constexpr float arrowHeadDegrees = 15;
constexpr std::array<Vec3, 3> worldAxes = {worldUp, Vec3(1, 0, 0), Vec3(0, 0, 1)};

// Gives zero for a vector too short to have a direction, where a division would yield huge or
// invalid numbers.
Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > tiny ? vector / length : Vec3(0);
}

/// A unit axis and two unit vectors across it; all zero for no axis.
struct Frame {
    explicit Frame(Vec3 along) : axis(Normalized(along)) {
        // For an axis that lies in the picture's plane, `right` does too.
        const Vec3 helper = std::abs(axis.z) < 0.9f ? Vec3(0, 0, 1) : worldUp;
        // The helper must not be nearly parallel to the axis, or the cross product would vanish.
        // For the axis (1, 0, 0) the helper is z, which makes right (0, -1, 0) and forward (0, 0,
        // 1).
        right = Normalized(glm::cross(axis, helper));
        forward = glm::cross(right, axis);
    }

    std::array<Vec3, 4> Sides() const { return {right, -right, forward, -forward}; }

    Vec3 axis;
    Vec3 right;
    Vec3 forward;
};

/// From `centre + x`, turning towards `centre + y`.
void Arc(const WireShapes& pen, Vec3 centre, Vec3 x, Vec3 y, float degrees, int segments) {
    // The lengths of x and y set the radius, and they must be perpendicular for a round arc. With
    // 360 degrees in 90 segments, step 45 is at 180 degrees, which is centre - x.
    const auto pointAt = [&](int step) {
        const float angle = glm::radians(degrees * static_cast<float>(step) / static_cast<float>(segments));
        return centre + x * std::cos(angle) + y * std::sin(angle);
    };
    for (int step = 0; step < segments; ++step) {
        pen.Line(pointAt(step), pointAt(step + 1));
    }
}

/// The middles of a capsule's two caps.
std::pair<Vec3, Vec3> CapCentres(Vec3 start, Vec3 end, float radius) {
    const Vec3 middle = (start + end) / 2.0f;
    // Start and end are the tips, so each centre lies a radius inside. If the capsule is shorter
    // than two radii, the reach is held at 0 and both centres meet in the middle, which leaves a
    // ball that sticks out past the ends.
    const Vec3 reach = Normalized(end - start) * std::max(0.0f, glm::distance(start, end) / 2 - radius);
    return {middle - reach, middle + reach};
}

/// A capsule's outline along one side, from tip to tip.
void CapsuleSide(const WireShapes& pen, Vec3 start, Vec3 end, Vec3 side, float radius) {
    const auto [low, high] = CapCentres(start, end, radius);
    const Vec3 axis = Normalized(end - start) * radius;
    const Vec3 out = side * radius;
    pen.Line(low + out, high + out);
    // Each quarter starts where the straight side ends and turns to its own tip, hence the minus
    // for the low cap.
    Arc(pen, low, out, -axis, 90, quarterSegments);
    Arc(pen, high, out, axis, 90, quarterSegments);
}

} // namespace

// Alpha counts too, so opaque black stays black and only a colour with all four channels near zero
// turns white.
WireShapes WireShapes::Visible() const {
    const bool isZero = glm::length(engine::Vec4(color.r, color.g, color.b, color.a)) < tiny;
    return {isZero ? Color::White() : color, duration, depthTest};
}

void WireShapes::Line(Vec3 from, Vec3 to) const {
    DebugLines::Add({from, to, color, duration, depthTest});
}

void WireShapes::Point(Vec3 position, float size) const {
    for (const Vec3 axis : worldAxes) {
        Line(position + axis * size / 2.0f, position - axis * size / 2.0f);
    }
}

// Center and size are measured before the matrix is applied, so its rotation and scale act on
// both.
void WireShapes::Box(const engine::Matrix& toWorld, Vec3 center, Vec3 size) const {
    // A corner's three bits say on which side it lies along each axis.
    const auto corner = [&](int bits) {
        // Bits 5, binary 101, give (0.5, -0.5, 0.5): the far side in x and z, the near side in y.
        const Vec3 side = Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) - 0.5f;
        return Vec3(toWorld * engine::Vec4(center + side * size, 1));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Drawing only from a clear bit to a set one yields each of the 12 edges once instead
            // of twice.
            if (!(bits & axis)) {
                Line(corner(bits), corner(bits | axis));
            }
        }
    }
}

void WireShapes::Circle(Vec3 position, Vec3 up, float radius) const {
    const Frame frame(up);
    Arc(Visible(), position, frame.right * radius, frame.forward * radius, 360, circleSegments);
}

// Three circles, each spanned by one world axis and the next, with the last wrapping round to the
// first.
void WireShapes::WireSphere(Vec3 position, float radius) const {
    for (size_t axis = 0; axis < worldAxes.size(); ++axis) {
        Arc(*this, position, worldAxes[axis] * radius, worldAxes[(axis + 1) % worldAxes.size()] * radius, 360,
            sphereSegments);
    }
}

void WireShapes::Cylinder(Vec3 start, Vec3 end, float radius) const {
    const Frame frame(end - start);
    for (const Vec3 centre : {start, end, (start + end) / 2.0f}) {
        Circle(centre, frame.axis, radius);
    }
    for (const Vec3 side : frame.Sides()) {
        Line(start + side * radius, end + side * radius);
    }
    // Two crossed diameters close each end.
    for (const Vec3 centre : {start, end}) {
        for (const Vec3 across : {frame.right, frame.forward}) {
            Line(centre - across * radius, centre + across * radius);
        }
    }
}

void WireShapes::Cone(Vec3 position, Vec3 direction, float angle) const {
    const Frame frame(direction);
    const float tilt = glm::radians(engine::Clamp(angle, 0.0f, 90.0f));
    // Chosen so that the sides reach exactly as far along the axis as the direction: a height of 2
    // at 60 degrees needs sides of 4. Near 90 degrees the cosine is almost zero, so the length
    // becomes 0 instead of exploding.
    const float sideLength = std::cos(tilt) > tiny ? glm::length(direction) / std::cos(tilt) : 0;
    const auto ray = [&](Vec3 side) {
        return (frame.axis * std::cos(tilt) + side * std::sin(tilt)) * sideLength;
    };
    for (const Vec3 side : frame.Sides()) {
        Line(position, position + ray(side));
    }
    // A side ends on the rim of the base, so its distance from the base's centre is the radius.
    // Halfway along the axis the radius is half of that.
    const float radius = glm::distance(direction, ray(frame.right));
    Circle(position + direction, frame.axis, radius);
    Circle(position + direction / 2.0f, frame.axis, radius / 2);
}

void WireShapes::Arrow(Vec3 position, Vec3 direction, float headShare) const {
    Line(position, position + direction);
    // The head is a cone with its tip at the arrow's end, opening backwards. For a length of 4 and
    // a share of 0.25 it is 1 unit long.
    Cone(position + direction, -direction * headShare, arrowHeadDegrees);
}

void WireShapes::Capsule(Vec3 start, Vec3 end, float radius) const {
    const Frame frame(end - start);
    const auto [low, high] = CapCentres(start, end, radius);
    Circle(low, frame.axis, radius);
    Circle(high, frame.axis, radius);
    for (const Vec3 side : frame.Sides()) {
        CapsuleSide(*this, start, end, side, radius);
    }
}

void WireShapes::Capsule2D(Vec3 start, Vec3 end, float radius) const {
    const Frame frame(end - start);
    CapsuleSide(*this, start, end, frame.right, radius);
    CapsuleSide(*this, start, end, -frame.right, radius);
}

} // namespace trovelle
