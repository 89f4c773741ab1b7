/*
 * Makes 16-byte ids from random draws or from the hash of a name, and turns them to and from
 * hexadecimal text. Both makers finish with Stamp, which fixes six of the bits; Parse keeps the
 * bytes as given.
 */
#include "engine/base/Guid.hpp"

#include "engine/base/Encoding.hpp"
#include "engine/base/Random.hpp"
#include "engine/base/Text.hpp"

#include <algorithm>

namespace engine {

Guid Guid::NewGuid() {
    Guid guid;
    for (std::uint8_t& byte : guid.bytes) {
        byte = static_cast<std::uint8_t>(Random::Range(0, 256));
    }
    guid.Stamp(4);
    return guid;
}

Guid Guid::FromName(std::string_view name) {
    Guid guid;
    // The first 16 of the digest's 32 bytes.
    std::copy_n(Sha256(name).begin(), guid.bytes.size(), guid.bytes.begin());
    guid.Stamp(8);
    return guid;
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    Guid guid;
    const std::optional<std::string> raw = FromHex(Replace(Trim(Trim(text), "{}"), "-", ""));
    if (!raw || raw->size() != guid.bytes.size()) {
        return std::nullopt;
    }
    std::ranges::copy(*raw, guid.bytes.begin());
    return guid;
}

std::string Guid::ToString(std::string_view pattern) const {
    std::string text = ToHex(Bytes());
    if (pattern != "N") {
        // Ascending, since each position counts the hyphens already put in: the groups become 8,
        // 4, 4, 4 and 12 digits.
        for (const std::size_t position : {8u, 13u, 18u, 23u}) {
            text.insert(position, "-");
        }
    }
    return text;
}

/// Sets the version and variant bits of RFC 9562.
void Guid::Stamp(std::uint8_t version) {
    // With version 4, a byte 0xAB becomes 0x4B.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | version << 4);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
}

} // namespace engine
