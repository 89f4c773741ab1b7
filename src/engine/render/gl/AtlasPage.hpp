#pragma once

#include <stb_rect_pack.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/gl/Atlas.hpp"
#include "engine/render/gl/Texture.hpp"

namespace engine {

/// One texture of the atlas, and where on it the pictures already added lie.
struct Atlas::Page {
    explicit Page(int side) : texture(Vec2i(side)), nodes(side) { Clear(); }

    int Side() const { return static_cast<int>(nodes.size()); }
    int64_t Area() const { return int64_t{Side()} * Side(); }

    /// Forgets every place on it. The pixels stay until new ones cover them, and no placement reaches them.
    void Clear() {
        const auto side = static_cast<int>(nodes.size());
        stbrp_init_target(&packer, side, side, nodes.data(), side);
        usedArea = 0;
    }

    std::optional<Vec2i> Reserve(Vec2i size) {
        stbrp_rect place{};

        place.w = size.x;
        place.h = size.y;
        if (!stbrp_pack_rects(&packer, &place, 1)) {
            return std::nullopt;
        }
        usedArea += int64_t{size.x} * size.y;
        return Vec2i(place.x, place.y);
    }

    bool IsMostlyUsed() const { return usedArea > Area() / 2; }

    Texture texture;
    int64_t usedArea = 0;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

} // namespace engine
