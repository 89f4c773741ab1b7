#pragma once

#include "engine/base/Json.hpp"

/// What this install shows the testers' service. Each registration is answered with a fresh proof, which the
/// install keeps with the device's id it was given for; it lapses when unused for a month. Only a
/// registration without a live one shows the install's own proof (`DeviceService::InstallProof`), so that
/// this one travels rarely.
namespace services::KeptTesterProof {

/// The kept proof for this device's id; empty when there is none, as before the first registration or after
/// the id changed.
std::string ForRequests();
/// The kept proof, else the install's own.
std::string ForRegistering();
/// Keeps the proof that an answer gives, and forgets the kept one when the answer says that it lapsed. Throws
/// `engine::JsonError`, keeping nothing, for a proof longer than any that the service gives.
void TakeFrom(const engine::Json& answer);
void Forget();

} // namespace services::KeptTesterProof
