#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes travel in strings here.
namespace engine {

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view text);
std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
/// Also reads "+" as a blank, as forms write it.
std::string UrlDecode(std::string_view text);

/// The 32 raw bytes of the digest.
std::string Sha256(std::string_view bytes);
/// From the system's own source, never seeded: for tokens and nonces.
std::string SecureRandomBytes(std::size_t count);

} // namespace engine
