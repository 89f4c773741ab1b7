#pragma once

#include <fmt/format.h>

#include "engine/base/Enum.hpp"

/// The ids and names of the members of any NAMED_ENUM, for values that come from saves, content or servers.
namespace trovelle::Enumeration {

template <engine::NamedEnum E>
constexpr int ID(E value) {
    return static_cast<int>(value);
}

/// In the order of declaring.
template <engine::NamedEnum E>
std::vector<E> GetMerbersOf() {
    return engine::EnumValues<E>();
}

template <engine::NamedEnum E>
std::optional<E> GetMemberByID(int id) {
    const auto& members = EnumInfoOf(E{}).Members();
    const bool known = std::ranges::find(members, id, &engine::EnumInfo::Member::value) != members.end();
    return known ? std::optional(static_cast<E>(id)) : std::nullopt;
}

template <engine::NamedEnum E>
std::optional<E> GetMemberByName(std::string_view name) {
    return engine::ParseEnum<E>(name);
}

/// Empty when no member has the value's id.
template <engine::NamedEnum E>
std::string Name(E value) {
    return GetMemberByID<E>(ID(value)) ? engine::EnumName(value) : "";
}

/// Such as "CharacterPose, ID: 232, Name: Sit".
template <engine::NamedEnum E>
std::string ToString(E value) {
    return fmt::format("{}, ID: {}, Name: {}", EnumInfoOf(value).Name(), ID(value), Name(value));
}

} // namespace trovelle::Enumeration
