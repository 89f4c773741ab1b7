/*
 * Turns text into four numbers and back, whatever separates the digits.
 */
#include "game/shell/versions/ZeltVersion.hpp"

#include "engine/base/Numbers.hpp"
#include "engine/base/Text.hpp"

namespace trovelle {

ZeltVersion::ZeltVersion(std::string_view text) {
    constexpr std::string_view digits = "0123456789";
    for (int& part : codeVersion) {
        // With no digit left, the min clamps npos to the text's length and empties it, so the
        // parts left over become 0: "v1.2" gives 1.2.0.0.
        text.remove_prefix(std::min(text.find_first_of(digits), text.size()));
        const std::string_view run = text.substr(0, text.find_first_not_of(digits));
        part = engine::ParseInt(run).value_or(0);
        text.remove_prefix(run.size());
    }
}

std::string ZeltVersion::ToString() const {
    return engine::Join(codeVersion, ".");
}

ZeltVersion& ZeltVersion::operator++() {
    ++codeVersion[3];
    return *this;
}

} // namespace trovelle
