#pragma once

#include <string>
#include <string_view>

/// Where the outside services are. A service's host is the first of these that is set: the preference
/// "ServerHost", the environment's TROVELLE_SERVER, its entry in content/hosts.json. With none, it is the
/// game's own `LocalServer`, which starts when its address is first asked for. A host beyond this machine is
/// used only with https; any other is logged and reached nowhere, as if it were down.
namespace services::Hosts {

/// The address of a path such as "/api/game/"; a whole address, such as one that a reply gives, is kept only
/// where `IsTrusted` holds. Never store the result: the own server's port differs at each start.
std::string Url(std::string_view service, std::string_view path);

/// A host or an address that others on the way can neither read nor change: https, or http on loopback.
bool IsTrusted(std::string_view address);

/// False while the service would be the game's own server, and nothing has needed that yet.
bool IsAwake(std::string_view service);

} // namespace services::Hosts
