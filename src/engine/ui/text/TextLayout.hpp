#pragma once

#include "engine/ui/text/Font.hpp"
#include "engine/ui/text/RichText.hpp"

namespace engine {

/// A text shaped once, and then broken into lines and placed for any box and size.
class TextLayout {
public:
    struct Options {
        float size = 1;
        float lineSpacing = 1;
        bool wrap = true;
        /// From (0, 0) for the lower left to (1, 1).
        Vec2 align{0.5f};
        /// Above zero, the text shrinks as far as this to fit its box.
        float minSize = 0;
        /// Lines that do not fit the box even so are left out, and the last one shown ends in an ellipsis:
        /// for words that come from outside, which no screen can be laid out for.
        bool cut = false;

        bool operator==(const Options&) const = default;
    };

    struct PlacedGlyph {
        GlyphId id;
        int character = 0;
        /// On the baseline.
        Vec2 pen{0};
        float advance = 0;
        float size = 0;

        /// Its share of the line.
        Bounds Box() const;
    };

    explicit TextLayout(RichText text);

    const RichText& Content() const { return text; }
    /// The room that it needs at its full size, wrapping at this width.
    Vec2 Measure(const Options& options, float width) const;

    /// Does nothing when neither has changed.
    void Place(const Options& options, Bounds box);
    const std::vector<PlacedGlyph>& Glyphs() const { return placed; }
    /// The box around its lines.
    Bounds Extent() const { return extent; }
    float FittedSize() const { return fittedSize; }
    int LineCount() const { return lineCount; }

private:
    /// Glyphs from `first` up to `end`. Its lengths are in ems and leave trailing blanks out.
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0;
        float scale = 1;
        bool splitsWord = false;
        bool endsInEllipsis = false;
    };

    char32_t CharacterOf(size_t glyph) const { return text.characters[shaped[glyph].character]; }
    float ScaleOf(size_t glyph) const { return text.styles[shaped[glyph].character].scale; }
    Line TakeLine(size_t first, float widthInEms) const;
    std::vector<Line> BreakLines(const Options& options, float size, float width) const;
    static Vec2 ExtentInEms(const std::vector<Line>& lines, const Options& options);
    void CutToFit(std::vector<Line>& lines, const Options& options, Vec2 roomInEms) const;
    void EndInEllipsis(Line& line, float widthInEms) const;
    bool Fits(const Options& options, float size, Vec2 room) const;
    float LargestFittingSize(const Options& options, Vec2 room) const;

    RichText text;
    std::vector<ShapedGlyph> shaped;
    ShapedGlyph ellipsis;
    std::optional<std::pair<Options, Bounds>> placedFor;
    std::vector<PlacedGlyph> placed;
    Bounds extent;
    float fittedSize = 0;
    int lineCount = 0;
};

} // namespace engine
