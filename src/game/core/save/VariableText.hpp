/*
 * Converts values to the text of a save and back, choosing the form at compile time by
 * variableTypeOf. Types tagged Null are written as JSON, the others by plain formatting. The two
 * directions must keep to matching forms, or texts already saved could no longer be read.
 */
#pragma once

#include "engine/base/Record.hpp"
#include "engine/base/Text.hpp"
#include "game/core/save/PersistentTypeData.hpp"

namespace trovelle {

/// A value as a save holds it.
template <class T>
std::string ToVariableText(const T& value) {
    if constexpr (variableTypeOf<T> == VariableType::Null) {
        return engine::ToJson(value);
    } else {
        return engine::FormatValue(value);
    }
}

[[noreturn]] void ThrowUnreadable(std::string_view text, VariableType tag);

/// Throws when the text is not a T. An empty text is a default record.
template <class T>
T FromVariableText(std::string_view text) {
    std::optional<T> value;
    if constexpr (variableTypeOf<T> == VariableType::Int) {
        value = engine::ParseInt(text);
    } else if constexpr (variableTypeOf<T> == VariableType::Float) {
        value = engine::ParseFloat(text);
    } else if constexpr (variableTypeOf<T> == VariableType::Double) {
        value = engine::ParseDouble(text);
    } else if constexpr (variableTypeOf<T> == VariableType::Bool) {
        value = engine::ParseBool(text);
    } else if constexpr (variableTypeOf<T> == VariableType::DateTime) {
        value = engine::DateTime::Parse(text);
    } else if constexpr (variableTypeOf<T> == VariableType::String) {
        value = T(text);
    } else {
        // Where FromJson gives no value a default T takes its place, so this branch never reaches
        // ThrowUnreadable below.
        value = engine::FromJson<T>(text).value_or(T{});
    }
    if (!value) {
        ThrowUnreadable(text, variableTypeOf<T>);
    }
    return *std::move(value);
}

} // namespace trovelle
