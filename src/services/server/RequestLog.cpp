#include "services/server/RequestLog.hpp"

#include <fmt/format.h>

namespace services {

void RequestLog::Log(const WireRequest& request, int status) {
    if (accessLog) {
        const std::scoped_lock lock(logging);
        const std::string method = request.method.empty() ? "-" : request.method;
        const std::string path = request.path.empty() ? "-" : request.path;
        accessLog(fmt::format("{} {} {}", method, path, status));
    }
}

} // namespace services
