#include "services/accounts/AuthTypes.hpp"

#include "engine/base/Text.hpp"

namespace services {
namespace {

constexpr size_t longestAddress = 254;

bool IsDottedWords(std::string_view text) {
    const auto isForbidden = [](unsigned char c) {
        return c <= ' ' || c == 127 || std::string_view("()<>[]:;@\\,\"").find(c) != std::string_view::npos;
    };
    return !text.empty() && std::ranges::none_of(text, isForbidden) && !text.starts_with('.') &&
           !text.ends_with('.') && !engine::Contains(text, "..");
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
