#pragma once

#include "engine/ui/text/Font.hpp"

namespace engine {

/// The distance fields made so far, shared by the thread that draws and one that makes the fields of the
/// commonest letters ahead. A field never changes, so they outlive a restart.
namespace GlyphFields {

/// Made here if it was not made ahead; the first call starts the work ahead.
GlyphField Get(GlyphId glyph);

} // namespace GlyphFields
} // namespace engine
