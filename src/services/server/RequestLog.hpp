#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "services/server/LocalServer.hpp"
#include "services/server/RequestReader.hpp"

namespace services {

/// Tells the server's access log how each request was answered, from either of the server's threads: the
/// one that refuses a request as it reads it, and the one that answers it. A stranger chooses what it sends
/// and how often, and the log may go to a file or to a terminal that reads slowly: so the lines are written
/// on a thread of the log's own, which no request waits for; at most a few a minute are written, the rest
/// counted; and what the stranger sent is shown cut, with every byte that a terminal could act on escaped.
class RequestLog {
public:
    using Clock = std::chrono::steady_clock;

    /// An honest game asks a few a minute; a flood beyond them is told as one line of how many.
    static constexpr size_t mostLinesAMinute = 120;
    /// Lines not yet written, as when the terminal is paused: beyond them requests are counted.
    static constexpr size_t mostWaiting = 256;
    /// Of a path shown, in bytes as escaped.
    static constexpr size_t mostPathBytes = 200;

    explicit RequestLog(LocalServer::AccessLog accessLog);
    /// Waits a moment for the lines still waiting, not for a terminal that reads none.
    ~RequestLog();

    /// "METHOD PATH STATUS"; a dash for a method or a path that never came.
    void Log(const WireRequest& request, int status) { Log(request, status, Clock::now()); }
    void Log(const WireRequest& request, int status, Clock::time_point now);

    /// What a stranger sent, as the log shows it: control characters, and every byte beyond ASCII, as `%XX`,
    /// and nothing past `most` bytes but an ellipsis.
    static std::string Shown(std::string_view sent, size_t most);

private:
    struct Lines;
    static void Write(const std::shared_ptr<Lines>& lines);

    // Shared with the thread that writes, which outlives the log when the terminal holds it.
    std::shared_ptr<Lines> lines;
};

} // namespace services
