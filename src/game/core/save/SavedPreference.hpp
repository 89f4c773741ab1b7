#pragma once

#include "engine/device/Preferences.hpp"
#include "game/core/save/SaveManager.hpp"

namespace trovelle {

/// The record, date or number that a preference holds as text. None when the text is empty, or cannot be
/// read; such a text is logged and a copy of it is kept.
template <class T>
std::optional<T> ReadSavedPreference(std::string_view key) {
    const std::string text = engine::Preferences::GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        if constexpr (variableTypeOf<T> == VariableType::Null) {
            return engine::FromJson<T>(text);
        } else {
            return FromVariableText<T>(text);
        }
    } catch (const std::exception& error) {
        SaveManager::KeepUnreadable(key, text, error.what());
        return std::nullopt;
    }
}

} // namespace trovelle
