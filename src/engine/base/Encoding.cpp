#include "engine/base/Encoding.hpp"

#include "engine/base/Text.hpp"

#include <sodium.h>

#include <stdexcept>

namespace engine {
namespace {

const unsigned char* Raw(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

bool IsUnreserved(char c) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

} // namespace

std::string ToHex(std::string_view bytes) {
    std::string text(bytes.size() * 2, '\0');
    sodium_bin2hex(text.data(), text.size() + 1, Raw(bytes), bytes.size());
    return text;
}

std::optional<std::string> FromHex(std::string_view text) {
    std::string bytes(text.size() / 2, '\0');
    if (sodium_hex2bin(Writable(bytes), bytes.size(), text.data(), text.size(), nullptr, nullptr, nullptr) !=
        0) {
        return std::nullopt;
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL) - 1, '\0');
    sodium_bin2base64(text.data(), text.size() + 1, Raw(bytes), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(Writable(bytes), bytes.size(), text.data(), text.size(), " \r\n", &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded += IsUnreserved(c) ? std::string(1, c) : "%" + ToUpper(ToHex({&c, 1}));
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool escape = text[i] == '%' && i + 2 < text.size();
        if (const auto byte = escape ? FromHex(text.substr(i + 1, 2)) : std::nullopt) {
            decoded += *byte;
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(Writable(digest), Raw(bytes), bytes.size());
    return digest;
}

std::string SecureRandomBytes(std::size_t count) {
    if (sodium_init() < 0) {
        throw std::runtime_error("The system has no source of random bytes");
    }
    std::string bytes(count, '\0');
    randombytes_buf(bytes.data(), count);
    return bytes;
}

} // namespace engine
