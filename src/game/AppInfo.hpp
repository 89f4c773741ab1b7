#pragma once

#include <string>

/// What the application says of itself.
namespace trovelle::AppInfo {

std::string Name();
std::string PackageId();
std::string Version();

} // namespace trovelle::AppInfo
