#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/DateTime.hpp"
#include "engine/base/Enum.hpp"

namespace trovelle {

/// The type tags of saved variables. A value is always kept as text; its tag says how that text is read.
struct PersistentTypeData {
    /// Null stands for every other type, which is kept as JSON.
    NESTED_ENUM(TypeData, Int, Float, String, Bool, DateTime, Double, Null = 99);

    template <class T>
    static constexpr TypeData GetEnumFromType() {
        if constexpr (std::is_same_v<T, int>) {
            return TypeData::Int;
        } else if constexpr (std::is_same_v<T, float>) {
            return TypeData::Float;
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return TypeData::String;
        } else if constexpr (std::is_same_v<T, bool>) {
            return TypeData::Bool;
        } else if constexpr (std::is_same_v<T, engine::DateTime>) {
            return TypeData::DateTime;
        } else if constexpr (std::is_same_v<T, double>) {
            return TypeData::Double;
        } else {
            return TypeData::Null;
        }
    }

    /// Null for a number that is no tag.
    static const std::type_info* GetTypeFromEnum(TypeData tag);
    static bool IsNumber(TypeData tag);
    /// The text of zero, false, the minimum date or nothing.
    static std::string ZeroText(TypeData tag);
    /// One type's text as another's; none where the two have no conversion. Throws for a value that does not
    /// fit.
    static std::optional<std::string> Convert(const std::string& text, TypeData from, TypeData to);
};

using VariableType = PersistentTypeData::TypeData;

template <class T>
inline constexpr VariableType variableTypeOf = PersistentTypeData::GetEnumFromType<T>();

} // namespace trovelle
