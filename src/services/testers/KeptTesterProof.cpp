#include "services/testers/KeptTesterProof.hpp"

#include "engine/base/Log.hpp"
#include "engine/device/Device.hpp"
#include "services/accounts/AuthTypes.hpp"
#include "services/accounts/PrivateFile.hpp"
#include "services/devices/DeviceService.hpp"

namespace services {
namespace {

using engine::Json;

// Beside the install's key, for its owner alone: whoever reads it acts as this tester until it lapses.
constexpr const char* proofFile = "tester-proof.json";
// The service's proofs are some dozens of characters. Whoever answers in its place could send megabytes,
// which would be written out on the frame and read again at every request.
constexpr size_t longestProof = 1024;

bool IsProof(const Json& value) {
    return value.IsText() && value.AsText().size() <= longestProof;
}

} // namespace

std::string KeptTesterProof::ForRequests() {
    const Json kept = PrivateFile::Read(proofFile);
    if (kept["proof"].IsText() && !IsProof(kept["proof"])) {
        // Such as one of megabytes that an earlier version kept.
        engine::Log::Warning(
            "The kept proof for the testers' service is longer than a proof may be, and is let go");
        PrivateFile::Remove(proofFile);
        return "";
    }
    const bool forThisDevice =
        kept["device"].IsText() && kept["device"].AsText() == engine::Device::Facts().uniqueId;
    return forThisDevice && kept["proof"].IsText() ? kept["proof"].AsText() : "";
}

std::string KeptTesterProof::ForRegistering() {
    const std::string kept = ForRequests();
    return kept.empty() ? DeviceService::InstallProof() : kept;
}

void KeptTesterProof::TakeFrom(const Json& answer) {
    if (answer["proof"].IsText() && !IsProof(answer["proof"])) {
        throw engine::JsonError(fmt::format("its proof of {} bytes is longer than a proof may be",
                                            answer["proof"].AsText().size()));
    }
    if (answer["proof"].IsText() && !answer["proof"].AsText().empty()) {
        PrivateFile::Write(proofFile, Json::Object({{"proof", answer["proof"]},
                                                    {"device", engine::Device::Facts().uniqueId}}));
    } else if (answer["lapsed"] == Json(true)) {
        Forget();
    }
}

void KeptTesterProof::Forget() {
    if (!ForRequests().empty()) {
        engine::Log::Warning(
            "This install's proof for the testers' service is no longer known there; the "
            "next registration shows the install's own");
    }
    PrivateFile::Remove(proofFile);
}

} // namespace services
