#include "game/accounts/iOSPlugin.hpp"

#include <source_location>

#include "engine/base/Log.hpp"

namespace trovelle {
namespace {

template <class Result = void>
Result Unsupported(std::source_location caller = std::source_location::current()) {
    engine::Log::Error("{} {}", caller.function_name(), iOSPlugin::NOT_SUPPORTED);
    return Result();
}

} // namespace

void iOSPlugin::ShowAlert(const std::string&, const std::string&) {
    Unsupported();
}

void iOSPlugin::ShowAlertConfirmation(const std::string&, const std::string&) {
    Unsupported();
}

void iOSPlugin::ShareMessage(const std::string&, const std::string&) {
    Unsupported();
}

int iOSPlugin::GetBatteryStatus() {
    return Unsupported<int>();
}

std::string iOSPlugin::GetBatteryLevel() {
    return Unsupported<std::string>();
}

std::string iOSPlugin::iCloudGetValue(const std::string&) {
    return Unsupported<std::string>();
}

bool iOSPlugin::iCloudSaveValue(const std::string&, const std::string&) {
    return Unsupported<bool>();
}

int iOSPlugin::iCloudGetIntValue(const std::string&) {
    return Unsupported<int>();
}

bool iOSPlugin::iCloudSaveIntValue(const std::string&, int) {
    return Unsupported<bool>();
}

bool iOSPlugin::iCloudGetBoolValue(const std::string&) {
    return Unsupported<bool>();
}

bool iOSPlugin::iCloudSaveBoolValue(const std::string&, bool) {
    return Unsupported<bool>();
}

} // namespace trovelle
