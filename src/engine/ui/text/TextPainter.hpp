#pragma once

#include "engine/render/Painter.hpp"
#include "engine/ui/text/TextEffects.hpp"
#include "engine/ui/text/TextLayout.hpp"

namespace engine {

/// Paints a placed text, one layer at a time. A glyph's picture is made when it is first painted.
class TextPainter {
public:
    TextPainter(Painter& painter, const TextLayout& layout, int visibleCharacters);

    /// The letters in one colour, fattened and blurred: an outline or a shadow.
    void PaintBehind(Color color, Vec2 offset, float grow, float blur) const;
    void PaintFace(Color color) const;

private:
    using Glyph = TextLayout::PlacedGlyph;

    const TextStyle& StyleOf(const Glyph& glyph) const { return layout.Content().styles[glyph.character]; }
    GlyphPose PoseOf(const Glyph& glyph, Color color) const;
    void PaintLetter(const Glyph& glyph, const GlyphPose& pose, float grow, float blur) const;
    void PaintPicture(const Glyph& glyph, const GlyphPose& pose) const;

    Painter& painter;
    const TextLayout& layout;
    std::span<const Glyph> glyphs;
};

} // namespace engine
