#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enum class whose members have names at run time: NAMED_ENUM(Size, Small, Large = 10).
/// A value must be a plain number or a shift such as 1 << 3.
#define NAMED_ENUM(Name, ...) ENGINE_ENUM(inline, Name, __VA_ARGS__)

/// The same inside a class.
#define NESTED_ENUM(Name, ...) ENGINE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM(specifier, Name, ...)                                   \
    enum class Name : int { __VA_ARGS__ };                                  \
    [[maybe_unused]] specifier const ::engine::EnumInfo& EnumInfoOf(Name) { \
        static const ::engine::EnumInfo info(#Name, #__VA_ARGS__);          \
        return info;                                                        \
    }                                                                       \
    static_assert(true)

namespace engine {

/// The names and values of an enumeration.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int value = 0;
    };

    EnumInfo(std::string_view name, std::string_view declaration);

    std::string_view Name() const { return name; }
    const std::vector<Member>& Members() const { return members; }
    /// The number as text when no member has that value.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view memberName) const;
    bool Holds(int value) const;

private:
    std::string_view name;
    std::vector<Member> members;
};

template <class E>
concept NamedEnum = requires(E value) { EnumInfoOf(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf(value).NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumInfoOf(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumInfoOf(E{}).Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

/// Whether two sets of flags share a bit.
template <class E>
constexpr bool HasAnyFlag(E flags, E wanted) {
    return (static_cast<int>(flags) & static_cast<int>(wanted)) != 0;
}

} // namespace engine
