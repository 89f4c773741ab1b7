#pragma once

#include <string>

/// The bridge to the services of iOS. There is no iOS build, so each call only logs that it is not supported.
namespace trovelle::iOSPlugin {

inline constexpr const char* NOT_SUPPORTED = "not supported on this platform";

void ShowAlert(const std::string& title, const std::string& message);
void ShowAlertConfirmation(const std::string& title, const std::string& message);
void ShareMessage(const std::string& title, const std::string& url);
int GetBatteryStatus();
std::string GetBatteryLevel();

std::string iCloudGetValue(const std::string& key);
bool iCloudSaveValue(const std::string& key, const std::string& value);
int iCloudGetIntValue(const std::string& key);
bool iCloudSaveIntValue(const std::string& key, int value);
bool iCloudGetBoolValue(const std::string& key);
bool iCloudSaveBoolValue(const std::string& key, bool value);
// With nothing stored, these have nothing to do or to report.
inline void DeleteiCloudData() {}
inline void ForceSynciCloudData() {}

} // namespace trovelle::iOSPlugin
