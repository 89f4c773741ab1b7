#include "game/dressing/doll/DressVisualPersonalization.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(DressVisualPersonalization) {
    type.Field("DressDatas_ID", &DressVisualPersonalization::DressDatas_ID);
}

std::string DressVisualPersonalization::ToString() const {
    std::string text = "Dress ids:";
    for (const int id : DressDatas_ID) {
        text += fmt::format(" {},", id);
    }
    return text;
}

} // namespace trovelle
