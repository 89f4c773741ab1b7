#pragma once

#include <mutex>

#include "services/server/LocalServer.hpp"
#include "services/server/RequestReader.hpp"

namespace services {

/// Tells the server's access log how each request was answered, from either of the server's threads: the
/// one that refuses a request as it reads it, and the one that answers it.
class RequestLog {
public:
    explicit RequestLog(LocalServer::AccessLog accessLog) : accessLog(std::move(accessLog)) {}

    /// "METHOD PATH STATUS"; a dash for a method or a path that never came.
    void Log(const WireRequest& request, int status);

private:
    const LocalServer::AccessLog accessLog;
    // Both threads log.
    std::mutex logging;
};

} // namespace services
