#include "engine/device/Device.hpp"

#include "engine/base/Encoding.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/OwnFolder.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/FolderLock.hpp"
#include "engine/device/FolderRefused.hpp"
#include "engine/device/Notifications.hpp"
#include "engine/device/Preferences.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <sys/utsname.h>

#include <algorithm>
#include <optional>

namespace engine::Device {
namespace {

struct State {
    bool real = false;
    bool airplaneMode = false;
    std::filesystem::path dataFolder;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<TemporaryFolder> temporaryFolder;
    DeviceFacts facts;
    std::string clipboard;
    std::vector<std::string> calls;
};

// Not a `Global`: the device outlives a restart of the game.
State state;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path UserDataFolder() {
    const std::filesystem::path chosen = Environment("XDG_DATA_HOME");
    return chosen.is_absolute() ? chosen : std::filesystem::path(Environment("HOME")) / ".local/share";
}

constexpr const char* idFile = "device-id";

std::optional<std::string> StoredId() {
    const auto stored = ReadFile(DataFolder() / idFile);
    return stored && !IsBlank(*stored) ? std::optional(Trim(*stored)) : std::nullopt;
}

std::string NewId() {
    std::string id = ToHex(SecureRandomBytes(16));
    if (!WriteFile(DataFolder() / idFile, id, FileAccess::Owner)) {
        Log::Warning("The device id will change at the next start");
    }
    return id;
}

std::string InstallationId() {
    const std::optional<std::string> stored = StoredId();
    return stored ? *stored : NewId();
}

DeviceFacts SystemFacts() {
    utsname system{};
    uname(&system);
    DeviceFacts facts{.uniqueId = InstallationId(),
                      .name = system.nodename,
                      .model = Format("Desktop ({0})", system.machine),
                      .operatingSystem = Format("{0} {1}", system.sysname, system.release),
                      .memoryMegabytes = SDL_GetSystemRAM(),
                      .processorCount = SDL_GetCPUCount()};
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        facts.language = locales->language ? locales->language : facts.language;
        facts.country = locales->language && locales->country ? locales->country : "";
        SDL_free(locales);
    }
    return facts;
}

bool HasNetworkInterface() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return false;
    }
    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        found = found || ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK));
    }
    freeifaddrs(interfaces);
    return found;
}

bool IsSafeLink(const std::string& url) {
    const std::string lower = ToLower(url);
    const auto schemes = {"http://", "https://", "mailto:", "market://"};
    return std::ranges::any_of(schemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

} // namespace

void UseSystem(std::string_view appName) {
    state.real = true;
    SetDataFolder(UserDataFolder() / appName);
    state.facts = SystemFacts();
}

void Reset() {
    Preferences::Close();
    Notifications::Reset();
    state = {};
}

const std::filesystem::path& DataFolder() {
    if (state.dataFolder.empty()) {
        state.temporaryFolder = std::make_unique<TemporaryFolder>();
        state.dataFolder = state.temporaryFolder->Path();
    }
    return state.dataFolder;
}

void SetDataFolder(const std::filesystem::path& folder) {
    // The folder holds the save, with an address and tokens in it, the device's id and keys, the server's
    // records, pictures and logs: it is its user's alone. Whatever the game makes from now on, in it or
    // through a library that picks the modes itself, is closed to others from the start, and what an older
    // version left open is closed now.
    umask(S_IRWXG | S_IRWXO);
    // Before anything is written in it, such as the device's id, or any mode is changed: a second copy must
    // leave the folder as it is, and one of another user's, or a link of theirs, is not the player's to
    // close.
    const FolderReach reach = ReachOwnFolder(folder);
    if (reach.fault == FolderFault::Unmade) {
        throw FolderRefused(FolderRefused::Cause::Unmade, folder, reach.error);
    }
    if (reach.fault == FolderFault::Foreign) {
        throw FolderRefused(FolderRefused::Cause::Foreign, folder, reach.error);
    }
    state.lock.reset();
    state.lock = std::make_unique<FolderLock>(folder);
    ClosePrivateFolder(folder);
    state.dataFolder = folder;
    // A simulated device has the id of its own that it was given when it found its first one taken.
    if (const std::optional<std::string> stored = state.real ? std::nullopt : StoredId()) {
        state.facts.uniqueId = *stored;
    }
}

const DeviceFacts& Facts() {
    return state.facts;
}

const std::string& RenewUniqueId() {
    state.facts.uniqueId = NewId();
    return state.facts.uniqueId;
}

float BatteryLevel() {
    int percent = -1;
    if (state.real) {
        SDL_GetPowerInfo(nullptr, &percent);
    }
    return percent < 0 ? -1 : static_cast<float>(percent) / 100;
}

bool IsOnline() {
    return !state.airplaneMode && (!state.real || HasNetworkInterface());
}

void SetAirplaneMode(bool on) {
    state.airplaneMode = on;
}

bool IsInAirplaneMode() {
    return state.airplaneMode;
}

std::string Clipboard() {
    if (!state.real) {
        return state.clipboard;
    }
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
    Record("copy " + text);
    state.clipboard = text;
    if (state.real && SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning("Could not copy to the clipboard: {}", SDL_GetError());
    }
}

bool OpenUrl(const std::string& url) {
    if (!IsSafeLink(url)) {
        Log::Error("Refused to open the link \"{}\"", url);
        return false;
    }
    Record("open " + url);
    // SDL hands the link to the system's opener as one argument; no shell reads it as a command.
    if (state.real && SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Could not open {}: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

void Share(const std::string& subject, const std::string& text,
           const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> lines{text};
    lines.insert(lines.end(), files.begin(), files.end());
    Record(Format("share {0} | {1}", subject, Join(lines, " | ")));
    SetClipboard(Trim(Join(lines, "\n")));
}

bool IsAppInstalled(std::string_view packageId) {
    Record(Format("find-app {0}", packageId));
    return false;
}

void Record(std::string call) {
    if (!state.real) {
        state.calls.push_back(std::move(call));
    }
}

const std::vector<std::string>& RecordedCalls() {
    return state.calls;
}

} // namespace engine::Device
