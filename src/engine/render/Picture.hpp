#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/DataAsset.hpp"
#include "engine/base/Math.hpp"

namespace engine {

class Bitmap;

/// An image with a pivot and a size in the world. Its pixels are read only when it is first drawn.
/// In content it is named by its key: "ui/panel" is content/pictures/ui/panel.png.
class Picture final : public DataAsset {
public:
    static constexpr float defaultPixelsPerUnit = 100;

    /// Where one size of the picture lies on the graphics device.
    struct Placement {
        /// None while the picture is not there.
        uint32_t texture = 0;
        uint16_t layer = 0;
        /// The atlas page that it lies on, and that page's stamp when it was put there: once the page is
        /// filled anew, the stamps differ and the picture must be added again. Shown from a texture of its
        /// own, it is off the pages, with the stamp of the atlas that shows it so.
        uint16_t page = 0;
        uint32_t stamp = 0;
        Vec2 uvOrigin{0};
        Vec2 uvSize{0};
    };

    /// Empty when there is no such picture.
    static Ref<Picture> Find(std::string_view key);
    /// Throws when there is no such picture.
    static Ref<Picture> Load(std::string_view key);
    /// A picture that lives until it is released or the game restarts.
    static Ref<Picture> Create(Bitmap bitmap, float pixelsPerUnit = defaultPixelsPerUnit,
                               Vec2 pivot = Vec2(0.5f));
    /// For Assets; null when there is no such file.
    static std::unique_ptr<DataAsset> Read(const std::string& key);
    /// Plain white, one unit square.
    static Ref<Picture> White();
    ~Picture() override;
    /// Destroys a picture that Create made.
    void Release();

    Vec2i PixelSize() const { return pixelSize; }
    float PixelsPerUnit() const { return pixelsPerUnit; }
    /// In world units.
    Vec2 Size() const { return Vec2(pixelSize) / pixelsPerUnit; }
    /// From 0 to 1, from the lower left.
    Vec2 Pivot() const { return pivot; }
    /// In world units from the pivot.
    Bounds LocalBounds() const { return {-pivot * Size(), (1.0f - pivot) * Size()}; }
    /// The margins that nine-slicing does not stretch, in pixels: left, bottom, right, top.
    Vec4 Border() const { return border; }
    /// The shape that a touch can hit, in world units from the pivot; empty when none was exported.
    const std::vector<Vec2>& Outline() const { return outline; }

    Bitmap ReadPixels() const;
    /// The level that reading this one from its files starts at: that of the smaller copy made ahead, when
    /// the level is no larger than it, and otherwise the full size.
    size_t FirstLevelFor(size_t level) const {
        return smallLevel > 0 && level >= smallLevel ? smallLevel : 0;
    }
    /// The full size straight from its file, or the smaller copy made ahead, whose colours are already
    /// multiplied by their alpha. Empty when the file is damaged.
    std::optional<Bitmap> Decode(size_t firstLevel) const;
    /// Where Decode reads that level from, and the size that it must have there.
    std::string FileFor(size_t firstLevel) const { return firstLevel > 0 ? smallFile : file; }
    Vec2i SizeAt(size_t level) const;
    /// Empty when the file is damaged or not of that size. Touches no picture, so any thread may call it.
    static std::optional<Bitmap> DecodeFile(const std::string& path, Vec2i size);
    /// Whether no pixel lets anything through. Known once it has been drawn; false until then.
    bool IsOpaque() const { return opaque; }

private:
    friend class Atlas;

    Picture();

    std::string file;
    Vec2i pixelSize{0};
    /// A copy halved smallLevel times, which a picture shown far smaller than its own size can be read from.
    std::string smallFile;
    size_t smallLevel = 0;
    float pixelsPerUnit = defaultPixelsPerUnit;
    Vec2 pivot{0.5f};
    Vec4 border{0};
    std::vector<Vec2> outline;
    std::unique_ptr<Bitmap> bitmap;
    /// Full size first, then each half of the one before.
    mutable std::array<Placement, 5> placements;
    mutable bool opaque = false;

    DESCRIBED(Picture);
};

} // namespace engine
