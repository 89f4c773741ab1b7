/*
 * Breaks a shaped text into lines and places its glyphs in a box. The constructor shapes once and
 * stores advances in ems, so any size can be tried without shaping again. Place picks a size,
 * breaks the lines, cuts them if asked, and then turns ems into positions with y pointing up. Its
 * results stay until the options or the box change, while Measure leaves them alone.
 */
#include "engine/ui/text/TextLayout.hpp"

namespace engine {
namespace {

// In ems, in place of the advance of the blank that a picture's mark is shaped as.
constexpr float pictureAdvance = 1.25f;
/// Keeps a box that was fitted to a text from wrapping it through rounding.
constexpr float slackInEms = 0.01f;

bool IsBlank(char32_t character) {
    return character == ' ' || character == '\n' || character == '\r' || character == '\t';
}

} // namespace

Bounds TextLayout::PlacedGlyph::Box() const {
    const float top = pen.y + Font::baseline * size;
    return {{pen.x, top - Font::lineHeight * size}, {pen.x + advance, top}};
}

TextLayout::TextLayout(RichText content) : text(std::move(content)) {
    std::u32string printable = text.characters;
    // Control characters and picture marks are shaped as blanks, one for one so that indexes still
    // match. The text itself keeps them, which is how TakeLine still finds line breaks.
    std::ranges::replace_if(
        printable, [](char32_t each) { return each < ' ' || each == RichText::pictureMark; }, U' ');
    shaped = Font::Shape(printable);
    ellipsis = Font::Shape(U"\u2026").front();
    for (ShapedGlyph& glyph : shaped) {
        const TextStyle& style = text.styles[glyph.character];
        // From here on advances include the style's scale and need only the font size. The
        // ellipsis has no style, so its advance is multiplied by the line's scale where it is
        // used.
        glyph.advance = (style.picture >= 0 ? pictureAdvance : glyph.advance) * style.scale;
    }
}

Vec2 TextLayout::Measure(const Options& options, float width) const {
    // Ignores minSize and cut: this is the room wanted before any shrinking.
    return ExtentInEms(BreakLines(options, options.size, width), options) * options.size;
}

void TextLayout::Place(const Options& options, Bounds box) {
    if (placedFor == std::pair(options, box)) {
        return;
    }
    placedFor = {options, box};
    placed.clear();
    fittedSize = LargestFittingSize(options, box.Size());
    std::vector<Line> lines = BreakLines(options, fittedSize, box.Size().x);
    // A box without area would cut everything down to an ellipsis, so its lines stay whole.
    if (options.cut && box.Size().x > 0 && box.Size().y > 0) {
        CutToFit(lines, options, box.Size() / fittedSize);
    }
    lineCount = static_cast<int>(lines.size());
    const Vec2 needed = ExtentInEms(lines, options) * fittedSize;
    extent.min = box.min + (box.Size() - needed) * options.align;
    extent.max = extent.min + needed;
    float top = extent.max.y;
    for (const Line& line : lines) {
        // Each line is aligned by its own width. The baseline follows the line's largest scale, so
        // that letters of mixed sizes stand on one line.
        Vec2 pen(box.min.x + (box.Size().x - line.width * fittedSize) * options.align.x,
                 top - Font::baseline * line.scale * fittedSize);
        for (size_t index = line.first; index < line.end; ++index) {
            const ShapedGlyph& glyph = shaped[index];
            const float size = fittedSize * ScaleOf(index);
            placed.push_back(
                {glyph.id, glyph.character, pen + glyph.offset * size, glyph.advance * fittedSize, size});
            pen.x += glyph.advance * fittedSize;
        }
        if (line.endsInEllipsis) {
            // The ellipsis takes the index of the last glyph kept, and so appears together with it
            // and shares its style.
            const int character = line.end > line.first ? shaped[line.end - 1].character : 0;
            const float size = fittedSize * line.scale;
            placed.push_back(
                {ellipsis.id, character, pen + ellipsis.offset * size, ellipsis.advance * size, size});
        }
        top -= Font::lineHeight * options.lineSpacing * line.scale * fittedSize;
    }
}

// Takes glyphs until one passes the width, then falls back to the last blank or hyphen. With
// glyphs of 0.5 em and a width of 2, "ab cd" overflows at d and gives back the line "ab " with a
// width of 1.
TextLayout::Line TextLayout::TakeLine(size_t first, float widthInEms) const {
    Line line{first, first, 0, ScaleOf(first)};
    std::optional<Line> atLastBreak;
    float pen = 0;
    while (line.end < shaped.size()) {
        const char32_t character = CharacterOf(line.end);
        pen += shaped[line.end].advance;
        // Blanks may hang over the edge. The first glyph is taken even if it is too wide, or
        // BreakLines would never get past it.
        if (!IsBlank(character) && pen > widthInEms + slackInEms && line.end > first) {
            // Lost when there is an earlier break to return to, so it marks just the lines that
            // end inside a word.
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        // A blank counts only once a visible glyph follows it.
        line.width = IsBlank(character) ? line.width : pen;
        line.scale = std::max(line.scale, ScaleOf(line.end));
        ++line.end;
        if (character == '\n') {
            break;
        }
        if (IsBlank(character) || character == '-') {
            atLastBreak = line;
        }
    }
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(const Options& options, float size, float width) const {
    // Without wrapping, only line breaks in the text end a line.
    const float widthInEms = options.wrap ? width / size : std::numeric_limits<float>::infinity();
    std::vector<Line> lines;
    for (size_t first = 0; first < shaped.size(); first = lines.back().end) {
        lines.push_back(TakeLine(first, widthInEms));
    }
    return lines;
}

Vec2 TextLayout::ExtentInEms(const std::vector<Line>& lines, const Options& options) {
    Vec2 ems(0);
    for (const Line& line : lines) {
        ems.x = std::max(ems.x, line.width);
        // The spacing after the last line is left out, as nothing follows it.
        ems.y += Font::lineHeight * line.scale * (&line == &lines.back() ? 1 : options.lineSpacing);
    }
    return ems;
}

void TextLayout::CutToFit(std::vector<Line>& lines, const Options& options, Vec2 roomInEms) const {
    size_t kept = 1;
    float above = Font::lineHeight * lines.front().scale * options.lineSpacing;
    // The room above already includes line spacing, but the next line needs only its bare height.
    // The first line is kept even if it is too tall.
    while (kept < lines.size() && above + Font::lineHeight * lines[kept].scale <= roomInEms.y + slackInEms) {
        above += Font::lineHeight * lines[kept].scale * options.lineSpacing;
        ++kept;
    }
    const bool linesLeftOut = kept < lines.size();
    lines.resize(kept);
    for (Line& line : lines) {
        // Lines that are too wide end in an ellipsis as well, which happens when wrapping is off.
        if (line.width > roomInEms.x + slackInEms || (linesLeftOut && &line == &lines.back())) {
            EndInEllipsis(line, roomInEms.x);
        }
    }
}

void TextLayout::EndInEllipsis(Line& line, float widthInEms) const {
    const float room = widthInEms - ellipsis.advance * line.scale;
    float pen = 0;
    size_t end = line.first;
    // With 5 ems of room, an ellipsis of 1 em and glyphs of 0.6 em, six glyphs stay and the line
    // becomes 4.6 ems wide.
    while (end < line.end && pen + shaped[end].advance <= room) {
        pen += shaped[end].advance;
        ++end;
    }
    // No blank nor line break before the ellipsis, which belongs to the last word shown.
    while (end > line.first && IsBlank(CharacterOf(end - 1))) {
        pen -= shaped[end - 1].advance;
        --end;
    }
    line.end = end;
    line.width = pen + ellipsis.advance * line.scale;
    line.endsInEllipsis = true;
}

bool TextLayout::Fits(const Options& options, float size, Vec2 room) const {
    const std::vector<Line> lines = BreakLines(options, size, room.x);
    const Vec2 needed = (ExtentInEms(lines, options) - slackInEms) * size;
    // A size that splits a word does not count as fitting, so the text shrinks before it breaks
    // one.
    return needed.x <= room.x && needed.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
}

// Halves the range between minSize and the full size, taking it that whatever fits at one size
// fits at smaller ones. From 20 to 40, seven halvings come within 0.16 of the limit. The result is
// minSize if no size tried fits, and it may then still be too large for the box.
float TextLayout::LargestFittingSize(const Options& options, Vec2 room) const {
    if (options.minSize <= 0 || options.minSize >= options.size || Fits(options, options.size, room)) {
        return options.size;
    }
    constexpr int halvings = 7;
    float low = options.minSize;
    float high = options.size;
    for (int step = 0; step < halvings; ++step) {
        const float middle = (low + high) / 2;
        (Fits(options, middle, room) ? low : high) = middle;
    }
    return low;
}

} // namespace engine
