#pragma once

#include <memory>
#include <vector>

#include "engine/render/Picture.hpp"

namespace engine {

class Texture;

/// Packs pictures into a few large textures as they are first drawn.
///
/// A picture that is drawn small is read from a halved copy, chosen here once for each sprite. Mipmaps would
/// look the same, but a software renderer pays for them at every pixel.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// The copy of the picture that suits this density.
    const Picture::Placement& Place(const Picture& picture, float texelsPerPixel);
    /// Makes a picture show a whole texture instead of its own pixels.
    void Redirect(const Picture& picture, const Texture& texture);
    /// Starts afresh once it has grown well past what a frame needs. Call it between frames.
    void Tidy();
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Page;

    void Load(const Picture& picture, size_t wantedLevel);
    Picture::Placement Add(const Bitmap& bitmap, Vec2 usedSize);

    std::vector<std::unique_ptr<Page>> pages;
    int pageSide = 0;
    int pageLimit = 4;
    bool wasEmptied = false;
    /// Placements of another generation are void.
    uint32_t generation = 0;
};

} // namespace engine
