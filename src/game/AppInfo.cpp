/*
 * Gives the application's name, package identifier and version as fixed strings.
 */
#include "game/AppInfo.hpp"

namespace trovelle::AppInfo {

std::string Name() {
    return "Trovelle";
}

std::string PackageId() {
    return "example.trovelle";
}

std::string Version() {
    return "0.12.0";
}

} // namespace trovelle::AppInfo
