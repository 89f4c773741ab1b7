/*
 * Stores booleans through the integer preferences, converting the fallback in the same way as a
 * stored value.
 */
#pragma once

#include "engine/device/Preferences.hpp"

/// Yes-or-no preferences, stored as 1 and 0.
namespace trovelle::AdvancedPlayerPrefs {

inline void SetBool(std::string_view key, bool value) {
    engine::Preferences::SetInt(key, value ? 1 : 0);
}

inline bool GetBool(std::string_view key, bool fallback = false) {
    // Only 1 reads as true, so a stored 2 would read as false.
    return engine::Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

} // namespace trovelle::AdvancedPlayerPrefs
