#pragma once

#include <array>
#include <optional>

#include "engine/ui/text/Font.hpp"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// Draws glyphs' distance fields with a FreeType library of its own, which only one thread may use.
class FieldMaker {
public:
    FieldMaker();
    ~FieldMaker();
    FieldMaker(const FieldMaker&) = delete;
    FieldMaker& operator=(const FieldMaker&) = delete;

    GlyphField Make(GlyphId glyph);
    /// The first face's glyph for the character, which shaping picks for a letter on its own; none when that
    /// face lacks it.
    std::optional<GlyphId> Find(char32_t character);

private:
    FT_FaceRec_* Face(int face);

    FT_LibraryRec_* library = nullptr;
    std::array<FT_FaceRec_*, Font::faceCount> faces{};
};

} // namespace engine
