#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace services {

/// The server that stands in for every outside service. It answers each `Route` on loopback, from its own
/// threads, for as long as it exists.
class LocalServer {
public:
    static constexpr const char* databaseName = "server.db";

    /// Told "METHOD PATH STATUS" for each request; never a field, a body or a token.
    using AccessLog = std::function<void(const std::string&)>;

    /// Port 0 is any free one. Throws when the port cannot be had.
    explicit LocalServer(std::filesystem::path dataFolder, int port = 0, AccessLog accessLog = {});
    ~LocalServer();

    /// Such as "http://127.0.0.1:8470".
    const std::string& Origin() const;

private:
    class Listener;

    std::unique_ptr<Listener> listener;
};

} // namespace services
