#pragma once

#include "engine/base/DateTime.hpp"

/// Named dates that belong to the device rather than to the save: they live in the preferences.
namespace trovelle::DatesManager {

void UpdateDate(const std::string& name, engine::DateTime date);
/// The minimum date for an unknown name.
engine::DateTime GetDate(const std::string& name);

} // namespace trovelle::DatesManager
