#pragma once

#include "engine/ui/Graphic.hpp"

#include <optional>

namespace engine {

class Picture;

/// How a picture fills its rectangle. Auto slices one that has a border, and fits any other.
NAMED_ENUM(ImageMode, Auto, Stretch, Fit, Cover, Sliced, Tiled);

/// How a fill grows: from the left, from the bottom, or clockwise from the top.
NAMED_ENUM(FillMethod, Horizontal, Vertical, Radial);

/// Shows a picture. Without one it is a block of its colour, or, while that is white, only a touch area.
class Image : public Graphic {
public:
    Ref<Picture> GetPicture() const { return picture; }
    void SetPicture(Ref<Picture> value) { picture = value; }
    /// By its key, such as "icons/coin". Throws when there is no such picture.
    void LoadPicture(std::string_view key);
    void SetMode(ImageMode value) { mode = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Clamp01(value); }

    /// Without a picture or a colour it draws nothing and only takes touches.
    bool IsBlank() const { return !picture && GetColor().WithAlpha(1) == Color::White(); }

    /// Where the whole picture lies in the node's own space, stretched or fitted as it is drawn; none when it
    /// is sliced, tiled, cropped to cover or only partly filled, so that no point of it maps to one pixel.
    std::optional<Bounds> WholePictureBounds() const;

    void Draw(Painter& painter) override;
    bool IsOpaque() const override;

private:
    Bounds ContentBounds() const override;
    ImageMode ResolvedMode() const;
    /// The part of an area that a straight fill has reached.
    Bounds Filled(Bounds area) const;
    void DrawShadow(Painter& painter, Bounds area) const;
    void DrawPlain(Painter& painter, const Picture& shown, Bounds area, Bounds uv) const;
    void DrawSector(Painter& painter, const Picture& shown, Bounds area, Bounds uv) const;

    Ref<Picture> picture;
    ImageMode mode = ImageMode::Auto;
    /// Units for each pixel of a border or a tile.
    float pixelScale = 1;
    FillMethod fill = FillMethod::Horizontal;
    float fillAmount = 1;
    bool fillReversed = false;

    DESCRIBED(Image);
};

} // namespace engine
