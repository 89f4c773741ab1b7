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
        if (!*ownServer) {
            ownServer->emplace(Device::DataFolder() / "server");
        }
        return (*ownServer)->Origin();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        // Nothing listens here, so the request fails as it would with any server that is down.
        return "http://127.0.0.1:0";
    }
}

} // namespace

std::string Hosts::Url(std::string_view service, std::string_view path) {
    if (!path.starts_with('/')) {
        return std::string(path);
    }
    const std::string host = ConfiguredHost(service);
    return (host.empty() ? OwnHost() : TrimEnd(host, "/")).append(path);
}

bool Hosts::IsAwake(std::string_view service) {
    return ownServer->has_value() || !ConfiguredHost(service).empty();
}

} // namespace services
