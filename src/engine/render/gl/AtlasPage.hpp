#pragma once

#include <stb_rect_pack.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/gl/Atlas.hpp"
#include "engine/render/gl/Texture.hpp"

namespace engine {

/// One layer of an atlas texture, and where on it the pictures already added lie.
struct Atlas::Page {
    Page(Texture& texture, int layer)
        : texture(&texture), layer(layer), nodes(static_cast<size_t>(texture.Size().x)) {
        Clear();
    }

    int Side() const { return static_cast<int>(nodes.size()); }

    /// Forgets every place on it, and so voids the placements of what lay there. The pixels stay until new
    /// ones cover them, and no placement reaches them.
    void Clear() {
        stbrp_init_target(&packer, Side(), Side(), nodes.data(), Side());
        usedArea = 0;
        stamp = NextStamp();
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

    bool IsEmpty() const { return usedArea == 0; }

    /// Unique among the pages of every atlas, so that a placement never matches a page that it is not on.
    static uint32_t NextStamp() {
        static uint32_t last = 0;
        return ++last;
    }

    Texture* texture;
    int layer;
    uint32_t stamp = 0;
    /// The last frame that drew or added a picture from here.
    uint64_t lastUsed = 0;
    int64_t usedArea = 0;
    std::vector<stbrp_node> nodes;
    stbrp_context packer{};
};

} // namespace engine
