#include "services/accounts/AuthTypes.hpp"

#include "engine/base/Text.hpp"

namespace services {
namespace {

constexpr size_t longestAddress = 254;

/// Whether the text holds a control character of the second set (U+0080 to U+009F, the next line among them)
/// or a line or paragraph separator, each of which a letter's head may read as the end of its line.
bool BreaksALine(std::string_view text) {
    for (size_t at = 0; at + 1 < text.size(); ++at) {
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if (text[at] == '\xC2' && next >= 0x80 && next <= 0x9F) {
            return true;
        }
    }
    return engine::Contains(text, "\u2028") || engine::Contains(text, "\u2029");
}

/// Whether the bytes are UTF-8 throughout. A lone 0x85 is the next line to a reader of Latin-1, as a letter's
/// head without a charset may be read, and had been taken into a letter's address.
bool IsUtf8(std::string_view text) {
    return engine::EncodeUtf8(engine::DecodeUtf8(text)) == text;
}

bool IsDottedWords(std::string_view text) {
    const auto isForbidden = [](unsigned char c) {
        return c <= ' ' || c == 127 || std::string_view("()<>[]:;@\\,\"").find(c) != std::string_view::npos;
    };
    return !text.empty() && std::ranges::none_of(text, isForbidden) && IsUtf8(text) && !BreaksALine(text) &&
           !text.starts_with('.') && !text.ends_with('.') && !engine::Contains(text, "..");
}

} // namespace

bool Account::Has(std::string_view providerId) const {
    return std::ranges::find(providerIds, providerId) != providerIds.end();
}

bool IsEmailAddress(std::string_view text) {
    const size_t at = text.find('@');
    return text.size() <= longestAddress && at != text.npos && IsDottedWords(text.substr(0, at)) &&
           IsDottedWords(text.substr(at + 1));
}

} // namespace services
