#pragma once

#include "services/server/Route.hpp"

/// What a registered tester's install shows the testers' service. The server gives a fresh one at each
/// registration, keeps only its digest, and lets it lapse when it has not been used for a while, so that one
/// captured on the way, or at the service, is of use for a while only, and of none once the tester
/// registers again, or verifies a new key.
namespace services::TesterProofs {

/// A tester uses the tools now and then; a month unused lets the proof lapse.
inline constexpr int64_t lifeSeconds = 30 * 24 * 60 * 60;

/// How a request's bearer stands.
struct Standing {
    /// One that the server gave, live or lapsed. Any other bearer may be an install's own proof.
    bool issued = false;
    bool live = false;
    /// Whether a mailed key verified it.
    bool verified = false;
    /// Verified, or given to a verified install that registered again.
    bool ofVerifiedInstall = false;
    std::string device;
};

/// Renews a live one, since it has just been used.
Standing Use(ServerRequest& request, const std::string& proof);
/// A new live one for the device, which a mailed key is still to verify. Beyond a few a device, the one
/// used least lately is forgotten.
/// One given to a verified install that registers again waits for its new key as any other, but keeps the
/// install's turn before strangers' registrations under its address.
std::string Issue(ServerRequest& request, const std::string& deviceId, bool toVerifiedInstall);
/// It lapses; its install is told so, and registers again.
void Revoke(ServerRequest& request, const std::string& proof);
/// The device's others lapse, such as one that a stranger saw on the way.
void Verify(ServerRequest& request, const std::string& proof, const std::string& deviceId);
/// Those of devices that are no longer registered.
void ForgetUnregistered(ServerRequest& request);

} // namespace services::TesterProofs
