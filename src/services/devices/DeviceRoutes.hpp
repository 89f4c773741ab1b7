#pragma once

#include "services/server/Database.hpp"

namespace services {

/// Whether the device's id is that install's, and it becomes so when no install has registered it yet. The
/// proof is the install's `InstallProof`. Another install is refused, and the refusal logged.
bool ClaimDevice(Database& database, const std::string& deviceId, const std::string& proof);
/// The same, but an id that no install has registered stays free, and is not that install's.
bool IsDeviceOf(Database& database, const std::string& deviceId, const std::string& proof);

// What whoever runs the server can do to devices. No endpoint offers it.

/// To the devices with that push token or topic. The message has the members of a `PushMessage`.
void SendPush(Database& database, const std::string& address, const engine::Json& message);
/// The path is "Users/" and the device's id.
void SetDeviceNode(Database& database, const std::string& path, const engine::Json& value);

} // namespace services
