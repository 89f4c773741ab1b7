#pragma once

#include "engine/base/Math.hpp"

namespace engine {

class Json;
class ReadContext;
template <class T>
struct Codec;

/// The part of its parent that a rectangle holds on to, from (0, 0) at the lower left to (1, 1).
/// Content names it ("top-left", "center", "stretch", "bottom-stretch") or gives [minX, minY, maxX, maxY].
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    static Anchors Point(Vec2 point) { return {point, point}; }
    static Anchors Stretch() { return {Vec2(0), Vec2(1)}; }

    Vec2 Center() const { return (min + max) * 0.5f; }
    bool operator==(const Anchors&) const = default;
};

/// Room at the four sides. Content gives one number, [horizontal, vertical] or [left, top, right, bottom].
struct Insets {
    /// Left and bottom.
    Vec2 low{0};
    /// Right and top.
    Vec2 high{0};

    Vec2 Total() const { return low + high; }
    Bounds Shrink(Bounds box) const { return {box.min + low, box.max - high}; }
};

template <>
struct Codec<Anchors> {
    static void Read(Anchors& value, const Json& json, ReadContext& context);
    static Json Write(const Anchors& value);
};

template <>
struct Codec<Insets> {
    static void Read(Insets& value, const Json& json, ReadContext& context);
    static Json Write(const Insets& value);
};

} // namespace engine
