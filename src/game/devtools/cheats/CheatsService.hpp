#pragma once

#include "engine/base/Json.hpp"
#include "engine/device/Http.hpp"
#include "game/Common.hpp"

/// Requests to the cheats service, by their path below its root. Without an HTTP core they do nothing.
namespace trovelle::CheatsService {

/// Reads an answer, and throws JsonError before it changes anything if that is not what it should be. It may
/// move a large text out rather than copy it on the frame.
using Reader = std::function<void(engine::Json& answer)>;

// An answer that does not come, or cannot be read, gets a message and then `onUnusable`. These carry the
// install's proof for the testers' service (`KeptTesterProof`), and with it the device's id, and reach the
// testers' tools: a child's are refused, with the same message and call.
void Get(const std::string& path, const engine::HttpFields& query, Reader read, Callback<> onUnusable = {});
void Post(const std::string& path, const engine::HttpFields& form, Reader read, Callback<> onUnusable = {});
/// Registers the device: the one request that may show the install's own proof, when no kept one is live.
void Register(const engine::HttpFields& form, Reader read);
/// A cheat by its name, which needs no registered tester, and so carries no proof.
void Redeem(const std::string& path, const engine::HttpFields& query, Reader read,
            Callback<> onUnusable = {});

/// An absent member is empty, or 0. The text is the answer's own, not a copy: one of megabytes copied on the
/// frame would hold it.
std::string_view TextOf(const engine::Json& member);
int SuccessOf(const engine::Json& answer);

} // namespace trovelle::CheatsService
