/*
 * Writes what two attribution services would be told as lines of one shared log. Each service has
 * its own permission, which is tested when a report is made: what is refused is dropped, not kept
 * for later, so permission has to be given before the calls it is meant for.
 */
#include "services/attribution/Attribution.hpp"

#include <fstream>

#include "engine/base/Files.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "services/ads/AdMediation.hpp"

namespace services::Attribution {
namespace {

using namespace engine;

constexpr uintmax_t largestLogBytes = 1 << 18;

Global<bool> installsAllowed;
Global<bool> revenueAllowed;
Global<bool> revenueInitialized;

std::filesystem::path LogFile() {
    return Device::DataFolder() / "attribution.log";
}

void Report(const std::string& line) {
    Device::Record("attribution " + line);
    std::error_code error;
    // A missing file gives an error and a huge size, hence the second test. Past 262,144 bytes the
    // log is emptied and starts again with this line.
    const bool full = std::filesystem::file_size(LogFile(), error) > largestLogBytes && !error;
    std::ofstream(LogFile(), full ? std::ios::trunc : std::ios::app) << line << '\n';
}

} // namespace

std::vector<std::string> Reports() {
    return Split(ReadFile(LogFile()).value_or(""), '\n', EmptyParts::Remove);
}

void Installs::SetOptedIn(bool optedIn) {
    *installsAllowed = optedIn;
}

void Installs::Connect(const std::string& key, const std::string& appStore) {
    if (*installsAllowed && !key.empty()) {
        Report("connect " + appStore);
    }
}

void Installs::ReportImpression(const AdImpression& impression) {
    if (*installsAllowed) {
        Report(fmt::format("impression {} {}", impression.placement, impression.adUnit));
    }
}

void Revenue::SetTrackingStopped(bool stopped) {
    *revenueAllowed = !stopped;
}

void Revenue::Initialize() {
    // The first call marks the service as initialized even when tracking is stopped, so a launch
    // is reported at most once a run, and only if tracking was allowed by then.
    if (!std::exchange(*revenueInitialized, true) && *revenueAllowed) {
        Report("launch");
    }
}

void Revenue::ReportAdRevenue(const AdImpression& impression, const std::string& currency) {
    if (*revenueInitialized && *revenueAllowed) {
        Report(fmt::format("revenue {} {} {} {} {} {}", impression.revenue, currency, impression.adNetwork,
                           impression.instanceName, impression.placement, impression.adUnit));
    }
}

} // namespace services::Attribution
