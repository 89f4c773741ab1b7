#include "services/testers/TesterProofs.hpp"

#include "services/server/Tokens.hpp"

namespace services {
namespace {

using engine::Json;

// A lapsed one stays until it makes way, so that its install is told to register again rather than taken
// for a stranger.
const Table proofs(
    "tester_proofs (digest TEXT PRIMARY KEY, device TEXT NOT NULL, expires INTEGER NOT NULL, verified "
    "INTEGER NOT NULL)");

// A device has one install, which keeps one proof; a few allow for registrations whose answer never came,
// and for the lapsed ones, whose install is told so.
constexpr int64_t proofsADevice = 4;

// What `verified` holds. A proof given to a verified install that registered again opens nothing until its
// key verifies it, yet comes from the install that proved itself: without its own mark it had waited 20 s
// behind two hundred made-up devices under its address, past the game's patience.
constexpr int64_t notVerified = 0;
constexpr int64_t keyVerified = 1;
constexpr int64_t ofAVerifiedInstall = 2;

} // namespace

TesterProofs::Standing TesterProofs::Use(ServerRequest& request, const std::string& proof) {
    if (proof.empty()) {
        return {};
    }
    const std::string digest = Tokens::Digest(proof);
    const Json row = request.database.First("SELECT * FROM tester_proofs WHERE digest = ?", {digest});
    if (row.IsNull()) {
        return {};
    }
    const bool live = row["expires"].AsInt64() > request.unixSeconds;
    if (live) {
        request.database.Run("UPDATE tester_proofs SET expires = ? WHERE digest = ?",
                             {request.unixSeconds + lifeSeconds, digest});
    }
    return {.issued = true,
            .live = live,
            .verified = row["verified"].AsInt64() == keyVerified,
            .ofVerifiedInstall = row["verified"].AsInt64() != notVerified,
            .device = row["device"].AsText()};
}

std::string TesterProofs::Issue(ServerRequest& request, const std::string& deviceId, bool toVerifiedInstall) {
    request.database.Run(
        "DELETE FROM tester_proofs WHERE device = ? AND digest NOT IN (SELECT digest FROM tester_proofs "
        "WHERE "
        "device = ? ORDER BY expires DESC LIMIT ?)",
        {deviceId, deviceId, proofsADevice - 1});
    const std::string proof = Tokens::NewId() + Tokens::NewId();
    request.database.Run("INSERT INTO tester_proofs VALUES (?, ?, ?, ?)",
                         {Tokens::Digest(proof), deviceId, request.unixSeconds + lifeSeconds,
                          toVerifiedInstall ? ofAVerifiedInstall : notVerified});
    return proof;
}

void TesterProofs::Revoke(ServerRequest& request, const std::string& proof) {
    request.database.Run("UPDATE tester_proofs SET expires = 0 WHERE digest = ?", {Tokens::Digest(proof)});
}

void TesterProofs::Verify(ServerRequest& request, const std::string& proof, const std::string& deviceId) {
    const std::string digest = Tokens::Digest(proof);
    request.database.Run("UPDATE tester_proofs SET verified = ? WHERE digest = ?", {keyVerified, digest});
    request.database.Run("UPDATE tester_proofs SET expires = 0 WHERE device = ? AND digest != ?",
                         {deviceId, digest});
}

void TesterProofs::ForgetUnregistered(ServerRequest& request) {
    request.database.Run("DELETE FROM tester_proofs WHERE device NOT IN (SELECT id FROM testers)");
}

} // namespace services
