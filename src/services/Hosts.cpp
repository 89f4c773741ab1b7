/*
 * Turns a service's name and a path into the address to call. Url looks for a configured host and
 * puts it through IsTrusted, or starts the game's own server when none is configured. A refused
 * host and an own server that fails to start both give an address where nothing listens, so the
 * caller meets an ordinary failed request. Two globals last for the run: the own server and the
 * origins already logged.
 */
#include "services/Hosts.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Json.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "services/server/LocalServer.hpp"

namespace services {
namespace {

using namespace engine;

Global<std::optional<LocalServer>> ownServer;
Global<std::set<std::string>> refusedHosts;

// Nothing listens here, so a request fails as it would with any server that is down.
constexpr std::string_view nowhere = "http://127.0.0.1:0";

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsLoopback(std::string_view name) {
    if (name == "localhost" || name == "[::1]") {
        return true;
    }
    const std::vector<std::string> parts = Split(name, '.');
    return parts.size() == 4 && parts[0] == "127" && std::ranges::all_of(parts, [](const std::string& part) {
               return !part.empty() && part.size() <= 3 && std::ranges::all_of(part, IsDigit);
           });
}

} // namespace

bool Hosts::IsTrusted(std::string_view host) {
    const size_t schemeEnd = host.find("://");
    if (schemeEnd == host.npos) {
        return false;
    }
    const std::string scheme = ToLower(host.substr(0, schemeEnd));
    // With no slash after the scheme, find gives npos; the length is then still far beyond the
    // text, and substr stops at its end.
    const std::string_view authority =
        host.substr(schemeEnd + 3, host.find('/', schemeEnd + 3) - schemeEnd - 3);
    if (authority.empty() || authority.find('@') != authority.npos) {
        return false;
    }
    const size_t portStart = authority.rfind(':');
    // A colon with a bracket after it belongs to an IPv6 address: "[::1]" has no port and stays
    // whole, while "[::1]:80" loses its last three characters.
    const bool hasPort = portStart != authority.npos && authority.find(']', portStart) == authority.npos;
    const std::string name = ToLower(hasPort ? authority.substr(0, portStart) : authority);
    return scheme == "https" || (scheme == "http" && IsLoopback(name));
}

namespace {

/// The scheme and the authority, which is all that a refusal names: a path or a query may hold a secret.
std::string_view OriginOf(std::string_view address) {
    const size_t schemeEnd = address.find("://");
    const size_t start = schemeEnd == address.npos ? 0 : schemeEnd + 3;
    return address.substr(0, address.find_first_of("/?#", start));
}

std::string Checked(std::string address) {
    if (Hosts::IsTrusted(address)) {
        return address;
    }
    // The insertion succeeds only the first time, so each refused origin is logged once however
    // often it is asked for.
    if (refusedHosts->insert(std::string(OriginOf(address))).second) {
        Log::Error("The host {} is not used: one beyond this machine must be reached with https",
                   OriginOf(address));
    }
    return std::string(nowhere);
}

// An empty value counts as unset and falls through to the next source. An empty result tells the
// callers that the own server is meant.
std::string ConfiguredHost(std::string_view service) {
    if (std::string host = Preferences::GetString("ServerHost"); !host.empty()) {
        return host;
    }
    if (const char* host = std::getenv("TROVELLE_SERVER"); host && *host) {
        return host;
    }
    const Json& host = Assets::Document("hosts")[service];
    return host.IsText() ? host.AsText() : "";
}

std::string OwnHost() {
    try {
        // If the server's constructor throws, the optional stays empty and the next call tries
        // again.
        if (!*ownServer) {
            ownServer->emplace(Device::DataFolder() / "server");
        }
        return (*ownServer)->Origin();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return std::string(nowhere);
    }
}

} // namespace

std::string Hosts::Url(std::string_view service, std::string_view path) {
    // A whole address comes from a reply more often than not, and is held to the rule for hosts.
    if (!path.starts_with('/')) {
        return Checked(std::string(path));
    }
    const std::string host = ConfiguredHost(service);
    // The path brings its own slash, so those at the host's end are trimmed. OwnHost runs only
    // when no host is configured, which keeps the server from starting needlessly.
    return (host.empty() ? OwnHost() : Checked(TrimEnd(host, "/"))).append(path);
}

bool Hosts::IsAwake(std::string_view service) {
    // Only looks whether the server exists and does not start it. A configured host counts even if
    // Checked would refuse it.
    return ownServer->has_value() || !ConfiguredHost(service).empty();
}

} // namespace services
