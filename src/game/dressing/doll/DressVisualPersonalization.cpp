#include "game/dressing/doll/DressVisualPersonalization.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(DressVisualPersonalization) {
    // The wardrobe wears a dress once, so a look that names one twice was written by someone else.
    type.Field("DressDatas_ID", &DressVisualPersonalization::DressDatas_ID).Once();
}

std::string DressVisualPersonalization::ToString() const {
    std::string text = "Dress ids:";
    for (const int id : DressDatas_ID) {
        text += fmt::format(" {},", id);
    }
    return text;
}

} // namespace trovelle
