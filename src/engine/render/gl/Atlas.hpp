#pragma once

#include <memory>
#include <optional>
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

    /// The copy of the picture that suits this density. While reading is deferred, a picture that must first
    /// be read from its file is only noted, and shows nothing.
    const Picture::Placement& Place(const Picture& picture, float texelsPerPixel);
    void DeferReading(bool defer) { deferring = defer; }
    /// Reads the noted pictures side by side on other threads, and adds them. False when none was noted.
    bool ReadDeferred();
    /// Makes a picture show a whole texture instead of its own pixels.
    void Redirect(const Picture& picture, const Texture& texture);
    /// Starts afresh once it has grown well past what a frame needs, and makes the next page ahead once the
    /// last is half used. Call it between frames.
    void Tidy();
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Page;
    struct Copy;
    struct Wanted {
        const Picture* picture = nullptr;
        size_t level = 0;
    };

    void KeepEachPictureOnce();
    void Load(const Picture& picture, size_t wantedLevel);
    /// The copies from firstLevel on, from the bitmap of that level. Needs no graphics device, so that it may
    /// run on another thread.
    std::vector<Copy> Prepare(const Picture& picture, size_t wantedLevel, Bitmap bitmap,
                              size_t firstLevel) const;
    void Store(const Picture& picture, std::vector<Copy>& copies);
    Picture::Placement Add(const Bitmap& padded, Vec2 usedSize);

    std::vector<std::unique_ptr<Page>> pages;
    int pageSide = 0;
    int pageLimit = 4;
    bool wasEmptied = false;
    bool deferring = false;
    std::vector<Wanted> wanted;
    /// Placements of another generation are void.
    uint32_t generation = 0;
};

} // namespace engine
