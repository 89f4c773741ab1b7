#pragma once

#include <optional>

#include "engine/render/Bitmap.hpp"

namespace engine {

/// The light that falls on one view. It never brightens a colour beyond its own.
struct Lighting {
    static constexpr Vec2i mapSize{128, 72};

    static Lighting Of(const Bounds& view);

    /// What the global lights give.
    Color ambient;
    /// All the light, coarsely, across the view. There is none unless a point light makes a difference.
    std::optional<Bitmap> map;
};

} // namespace engine
