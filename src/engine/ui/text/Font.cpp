/*
 * Turns text into spaced glyphs with HarfBuzz. Shape cuts the text into runs that share a face,
 * and ShapeRun appends the glyphs of each run to one list, so the runs follow one another from
 * left to right. Distance fields come from GlyphFields instead and share no state with shaping.
 */
#include "engine/ui/text/Font.hpp"

#include <hb.h>

#include "engine/ui/text/GlyphFields.hpp"

namespace engine {
namespace {

// Positions come back in these units, so an advance of 512 is half an em.
constexpr int shapingUnitsPerEm = 1024;

[[noreturn]] void ThrowUnreadable(int face) {
    throw std::runtime_error(std::string("cannot read the font ") + Font::facePaths[face]);
}

// Faces open on first use and stay open: they never change, so a restart has no reason to read them again.
hb_font_t* ShapingFace(int face) {
    static std::array<hb_font_t*, Font::facePaths.size()> fonts{};
    if (!fonts[face]) {
        hb_blob_t* file = hb_blob_create_from_file_or_fail(Font::facePaths[face]);
        if (!file) {
            ThrowUnreadable(face);
        }
        fonts[face] = hb_font_create(hb_face_create(file, 0));
        hb_font_set_scale(fonts[face], shapingUnitsPerEm, shapingUnitsPerEm);
    }
    return fonts[face];
}

uint16_t FaceFor(char32_t character) {
    hb_codepoint_t glyph = 0;
    // Control characters stay with the first face whether or not it has them, so a line break does
    // not send text to the fallback. The second face is taken without asking whether it has the
    // character.
    return character < ' ' || hb_font_get_nominal_glyph(ShapingFace(0), character, &glyph) ? 0 : 1;
}

void ShapeRun(std::u32string_view text, size_t start, size_t end, uint16_t face,
              std::vector<ShapedGlyph>& glyphs) {
    // Each letter stays a glyph of its own, for the typewriter, the effects and the caret.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(),
                                                                            hb_buffer_destroy);
    // HarfBuzz gets the whole text with the run marked in it, so the clusters it reports are
    // indices into the whole text and can serve as character indices as they are.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), text.size(), start,
                        end - start);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, such as the script; the direction set above stays.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(ShapingFace(face), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    constexpr float toEms = 1.0f / shapingUnitsPerEm;
    for (unsigned index = 0; index < count; ++index) {
        glyphs.push_back({.id = {face, static_cast<uint16_t>(infos[index].codepoint)},
                          .character = static_cast<int>(infos[index].cluster),
                          .advance = places[index].x_advance * toEms,
                          .offset = Vec2(places[index].x_offset, places[index].y_offset) * toEms});
    }
}

} // namespace

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        const uint16_t face = FaceFor(text[start]);
        // The first character always matches its own face, so each run holds at least one and the
        // outer loop moves on. Faces 0, 0, 1, 0 make three runs.
        while (end < text.size() && FaceFor(text[end]) == face) {
            ++end;
        }
        ShapeRun(text, start, end, face, glyphs);
    }
    return glyphs;
}

GlyphField Font::Rasterize(GlyphId glyph) {
    return GlyphFields::Get(glyph);
}

} // namespace engine
