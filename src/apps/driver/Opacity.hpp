#pragma once

#include "engine/render/Bitmap.hpp"
#include "engine/scene/Node.hpp"
#include "engine/ui/Image.hpp"

#include <map>

// Where a picture of the interface hides the world behind it, pixel by pixel: a soft light is opaque only in
// its heart, though its rectangle spans much more.
namespace driver {

/// A picture of the interface that hides the world, with where it is drawn.
struct Cover {
    engine::Ref<engine::Image> image;
    engine::Bounds area;
};

/// The pictures of the interface drawn over the whole screen that are not faint.
std::vector<Cover> Covers();

/// Reads each picture's pixels once, for as long as it lives.
class Opacity {
public:
    /// Whether the picture hides what lies behind it at that point of the screen.
    bool Hides(const Cover& cover, engine::Vec2 point);
    /// How much the picture covers what lies behind it at that point of the screen, from 0 to 255: all of a
    /// plain block or a sliced panel, a soft light by its pixel there.
    uint8_t AlphaAt(const Cover& cover, engine::Vec2 point);
    /// Whether the picture hides anything of the area: a plain block or a sliced panel wherever it spans it,
    /// a soft light only where its pixels are opaque.
    bool HidesAny(const Cover& cover, const engine::Bounds& area);

private:
    const engine::Bitmap& Pixels(const engine::Picture& picture);

    std::map<const engine::Picture*, engine::Bitmap> read;
};

} // namespace driver
