/*
 * Reads the key from the setup data, connects to the install service shortly after the start, and
 * begins revenue tracking a little later. `FollowConsent` runs before each of these calls and
 * before each impression, so both services get the current choice first.
 */
#include "game/marketing/attribution/TenjinManager.hpp"

#include "engine/Describe.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/shell/splash/BasicSetupData.hpp"
#include "services/attribution/Attribution.hpp"

namespace trovelle {
namespace {

namespace Attribution = services::Attribution;

constexpr double beforeConnectSeconds = 0.1;
constexpr double afterConnectSeconds = 1.3;

// The player can change their age or opt out at any time, so this comes before every report.
void FollowConsent() {
    // The two services take opposite flags: one is told that the player opted in, the other that
    // tracking has stopped.
    Attribution::Installs::SetOptedIn(!CCPA::isMinor());
    Attribution::Revenue::SetTrackingStopped(CCPA::isMinor());
}

} // namespace

DESCRIBE(TenjinManager, Component) {}

void TenjinManager::StartRevenueTracking() {
    FollowConsent();
    Attribution::Revenue::Initialize();
}

void TenjinManager::ReportImpression(const services::AdImpression& impression) {
    FollowConsent();
    Attribution::Installs::ReportImpression(impression);
    Attribution::Revenue::ReportAdRevenue(impression, "USD");
}

void TenjinManager::Start() {
    if (const auto setup = BasicSetupData::Load()) {
        sdkKey = setup->androidTenjinSDKKey;
    }
    StartRoutine(FirstConnect());
}

void TenjinManager::OnApplicationPause(bool paused) {
    // A resume before the first connection has run its course is ignored, since `FirstConnect`
    // makes that connection itself.
    if (!paused && hasConnected) {
        Connect();
    }
}

Task<> TenjinManager::FirstConnect() {
    co_await engine::Seconds(beforeConnectSeconds);
    if (sdkKey.empty()) {
        Log::Info("Tenjin Key is null");
    }
    Connect();
    // Revenue tracking thus begins about 1.4 seconds after `Start`, 0.1 before connecting and 1.3
    // after.
    co_await engine::Seconds(afterConnectSeconds);
    StartRevenueTracking();
    // Set last, so that `OnApplicationPause` cannot connect while this routine is still under way.
    hasConnected = true;
}

void TenjinManager::Connect() const {
    FollowConsent();
    Attribution::Installs::Connect(sdkKey, "googleplay");
}

} // namespace trovelle
