#pragma once

#include "engine/base/DateTime.hpp"

// Two stores of named dates that belong to the device rather than to the save: they live in the preferences.
// An unknown name gives the minimum date.

/// The narrative engine's.
namespace trovelle::DatesManager {

void UpdateDate(const std::string& name, engine::DateTime date);
engine::DateTime GetDate(const std::string& name);

} // namespace trovelle::DatesManager

/// The game shell's.
namespace trovelle::DateEvents {

void UpdateDatePair(const std::string& name, engine::DateTime date);
engine::DateTime GetDate(const std::string& name);

} // namespace trovelle::DateEvents
