#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A 128-bit identifier, written as "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case.
class Guid {
public:
    /// Drawn from the game's random source, so a seeded run repeats its ids. Never use one as a secret.
    static Guid NewGuid();
    /// Always the same for one name. Saves hold these, so the derivation must never change.
    static Guid FromName(std::string_view name);
    /// Accepts either case, with or without hyphens and braces.
    static std::optional<Guid> Parse(std::string_view text);

    bool IsEmpty() const { return *this == Guid(); }
    /// The pattern "N" leaves the hyphens out.
    std::string ToString(std::string_view pattern = {}) const;
    /// The 16 raw bytes.
    std::string Bytes() const { return {bytes.begin(), bytes.end()}; }

    auto operator<=>(const Guid&) const = default;

private:
    void Stamp(std::uint8_t version);

    std::array<std::uint8_t, 16> bytes{};
};

} // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const { return std::hash<std::string>()(guid.Bytes()); }
};
