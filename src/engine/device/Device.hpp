#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What support mails and analytics say about the machine. The defaults describe the simulated device.
struct DeviceFacts {
    /// Stable for one installation.
    std::string uniqueId = "00000000000000000000000000000001";
    std::string name = "Test device";
    std::string model = "Simulated";
    std::string operatingSystem = "Linux";
    /// A two-letter code.
    std::string language = "en";
    /// Two capitals, or empty.
    std::string country = "US";
    int memoryMegabytes = 4096;
    int processorCount = 4;
};

/// The machine that the game runs on. It is simulated, and touches nothing outside the process and its data
/// folder, until `UseSystem` is called.
namespace Device {

/// Reaches the real clipboard, browser and network state, and keeps data in `$XDG_DATA_HOME/<appName>`.
void UseSystem(std::string_view appName);
/// A new simulated device: no preferences, files, notifications or recorded calls.
void Reset();

/// Exists on return. A simulated device that was given none has a temporary one.
const std::filesystem::path& DataFolder();
/// Makes the folder and holds it for this process alone (`FolderLock`), then closes it, and all that the
/// process creates from now on, to everyone but the user. Throws a `FolderRefused`, having written nothing in
/// it, when the folder cannot be made, written or held.
void SetDataFolder(const std::filesystem::path& folder);

const DeviceFacts& Facts();
/// Gives this installation a fresh `uniqueId`, which it keeps from now on: for one that finds its id taken by
/// another installation.
const std::string& RenewUniqueId();
/// From 0 to 1, or -1 without a battery.
float BatteryLevel();

bool IsOnline();
/// Switches the network off: `IsOnline` is false and every request fails.
void SetAirplaneMode(bool on);
bool IsInAirplaneMode();

std::string Clipboard();
void SetClipboard(const std::string& text);

/// Opens an http, https, mailto or store ("market:") link. Anything else is logged and refused.
bool OpenUrl(const std::string& url);
/// A desktop has no share sheet, so the text and the files' paths go to the clipboard.
void Share(const std::string& subject, const std::string& text,
           const std::vector<std::filesystem::path>& files = {});
/// A desktop has no mobile apps, so this is always false.
bool IsAppInstalled(std::string_view packageId);

/// Notes a call that leaves no trace on the screen, such as "open https://...", so that tests can see it.
void Record(std::string call);
/// Oldest first. The real device keeps none.
const std::vector<std::string>& RecordedCalls();

} // namespace Device
} // namespace engine
