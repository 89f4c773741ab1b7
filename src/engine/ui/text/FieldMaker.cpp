/*
 * Renders single glyphs as distance fields through FreeType, opening each face the first time it
 * is asked for. Every glyph is drawn at one fixed pixel size and its box is divided by that size,
 * so a field can be scaled to any text size.
 */
#include "engine/ui/text/FieldMaker.hpp"

#include <ft2build.h>

#include FT_FREETYPE_H
#include FT_MODULE_H

namespace engine {

FieldMaker::FieldMaker() {
    FT_Init_FreeType(&library);
    // In pixels: 0.1875 em at 64 pixels an em is 12.
    const int spread = static_cast<int>(Font::fieldReach * Font::fieldPixelsPerEm);
    FT_Property_Set(library, "bsdf", "spread", &spread);
}

FieldMaker::~FieldMaker() {
    // Closes the faces opened from this library too.
    FT_Done_FreeType(library);
}

FT_Face FieldMaker::Face(int face) {
    if (!faces[face]) {
        if (FT_New_Face(library, Font::facePaths[face], 0, &faces[face]) != 0) {
            throw std::runtime_error(std::string("cannot read the font ") + Font::facePaths[face]);
        }
        FT_Set_Pixel_Sizes(faces[face], 0, Font::fieldPixelsPerEm);
    }
    return faces[face];
}

GlyphField FieldMaker::Make(GlyphId glyph) {
    const FT_Face face = Face(glyph.face);
    const FT_GlyphSlot slot = face->glyph;
    // Going by way of a bitmap is several times faster than measuring distances to the outline.
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 ||
        slot->bitmap.rows == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        // A space has no rows and ends here, as does a glyph that fails to load or render.
        return {};
    }
    GlyphField field;
    field.size = Vec2i(slot->bitmap.width, slot->bitmap.rows);
    for (int row = 0; row < field.size.y; ++row) {
        // Rows lie a pitch apart, which may differ from the width, so they are copied one at a
        // time.
        const uint8_t* first = slot->bitmap.buffer + row * slot->bitmap.pitch;
        field.distances.insert(field.distances.end(), first, first + field.size.x);
    }
    // FreeType gives the top edge above the baseline; less the height, it is the bottom.
    const Vec2 low(slot->bitmap_left, slot->bitmap_top - field.size.y);
    field.box = {low / float{Font::fieldPixelsPerEm},
                 (low + Vec2(field.size)) / float{Font::fieldPixelsPerEm}};
    return field;
}

std::optional<GlyphId> FieldMaker::Find(char32_t character) {
    const FT_UInt index = FT_Get_Char_Index(Face(0), character);
    return index == 0 ? std::nullopt : std::optional(GlyphId{0, static_cast<uint16_t>(index)});
}

} // namespace engine
