#pragma once

#include "services/server/Database.hpp"

// What whoever runs the server can do to devices. No endpoint offers it.
namespace services {

/// To the devices with that push token or topic. The message has the members of a `PushMessage`.
void SendPush(Database& database, const std::string& address, const engine::Json& message);
/// The path is "Users/" and the device's id.
void SetDeviceNode(Database& database, const std::string& path, const engine::Json& value);

} // namespace services
