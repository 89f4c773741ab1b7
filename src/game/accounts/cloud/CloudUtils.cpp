/*
 * Small stateless helpers for sign-in: they ask the device, the consent state and the preferences,
 * and make the nonces.
 */
#include "game/accounts/cloud/CloudUtils.hpp"

#include "engine/base/Encoding.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "services/accounts/AuthTypes.hpp"

namespace trovelle {

bool CloudUtils::IsValidEmail(std::string_view text) {
    return services::IsEmailAddress(text);
}

bool CloudUtils::InternetAvailable() {
    return engine::Device::IsOnline();
}

bool CloudUtils::IsUserAdult() {
    return !CCPA::isMinor();
}

// Only the key's presence counts, not its value, and a minor is reported as not logged in even
// when the key is there.
bool CloudUtils::IsUserAlreadyLogged() {
    return IsUserAdult() && engine::Preferences::HasKey(loggedWithGoogleKey);
}

std::string CloudUtils::GenerateRandomString(int length) {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static_assert(256 % alphabet.size() == 0, "or some characters would be likelier than others");
    if (length <= 0) {
        throw std::invalid_argument("Expected nonce to have positive length");
    }
    std::string nonce = engine::SecureRandomBytes(static_cast<size_t>(length));
    for (char& byte : nonce) {
        // The 64 characters divide 256 evenly, so four byte values lead to each: 200 % 64 = 8
        // gives '8', and 75 % 64 = 11 gives 'B'.
        byte = alphabet[static_cast<unsigned char>(byte) % alphabet.size()];
    }
    return nonce;
}

std::string CloudUtils::GenerateSHA256NonceFromRawNonce(std::string_view rawNonce) {
    return engine::ToHex(engine::Sha256(rawNonce));
}

} // namespace trovelle
