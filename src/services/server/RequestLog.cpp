#include "services/server/RequestLog.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <fmt/format.h>

namespace services {
namespace {

constexpr auto minute = std::chrono::minutes(1);
// How long a terminal that takes no line may hold the server's stop.
constexpr auto drainWait = std::chrono::seconds(1);

} // namespace

/// The lines waiting to be written, and this minute's count.
struct RequestLog::Lines {
    explicit Lines(LocalServer::AccessLog write) : write(std::move(write)) {}

    /// Called with the lock held.
    void Add(std::string line, Clock::time_point now) {
        SayLeftOut(now);
        if (said < mostLinesAMinute && waiting.size() < mostWaiting) {
            waiting.push_back(std::move(line));
            ++said;
            ready.notify_all();
        } else {
            ++leftOut;
        }
    }

    /// At a minute's end: one line of how many were not written, and a new minute.
    void SayLeftOut(Clock::time_point now) {
        if (now - since < minute) {
            return;
        }
        if (leftOut > 0 && waiting.size() < mostWaiting) {
            waiting.push_back(
                fmt::format("... {} more requests in the minute before, not written one by one", leftOut));
            ready.notify_all();
        }
        since = now;
        said = 0;
        leftOut = 0;
    }

    /// What waits and what is being written: a line taken from the queue is not written until `write`
    /// returns.
    size_t Unwritten() const { return waiting.size() + (writing ? 1 : 0); }

    const LocalServer::AccessLog write;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<std::string> waiting;
    Clock::time_point since = Clock::now();
    size_t said = 0;
    size_t leftOut = 0;
    bool ending = false;
    bool writing = false;
};

RequestLog::RequestLog(LocalServer::AccessLog accessLog) {
    if (accessLog) {
        lines = std::make_shared<Lines>(std::move(accessLog));
        std::thread([lines = lines] { Write(lines); }).detach();
    }
}

RequestLog::~RequestLog() {
    if (lines) {
        std::unique_lock lock(lines->mutex);
        // A terminal that reads, however slowly beside a busy machine, takes all that waits; one that has
        // read nothing for a while holds the stop no longer.
        size_t left = lines->waiting.size();
        while (left > 0 &&
               lines->ready.wait_for(lock, drainWait, [&] { return lines->waiting.size() < left; })) {
            left = lines->waiting.size();
        }
        lines->ending = true;
        lines->ready.notify_all();
    }
}

void RequestLog::Log(const WireRequest& request, int status, Clock::time_point now) {
    if (!lines) {
        return;
    }
    const std::string method = request.method.empty() ? "-" : Shown(request.method, mostPathBytes);
    const std::string path = request.path.empty() ? "-" : Shown(request.path, mostPathBytes);
    const std::scoped_lock lock(lines->mutex);
    lines->Add(fmt::format("{} {} {}", method, path, status), now);
}

std::string RequestLog::Shown(std::string_view sent, size_t most) {
    std::string shown;
    for (const char each : sent) {
        const auto byte = static_cast<unsigned char>(each);
        const bool plain = byte > ' ' && byte < 0x7F && byte != '%';
        const std::string piece = plain ? std::string(1, each) : fmt::format("%{:02X}", byte);
        if (shown.size() + piece.size() > most) {
            return shown + "...";
        }
        shown += piece;
    }
    return shown;
}

void RequestLog::Write(const std::shared_ptr<Lines>& lines) {
    std::unique_lock lock(lines->mutex);
    while (!lines->ending) {
        lines->SayLeftOut(Clock::now());
        if (lines->waiting.empty()) {
            // A count still to be said is said at its minute's end, though no request comes after it.
            if (lines->leftOut > 0) {
                lines->ready.wait_until(lock, lines->since + minute);
            } else {
                lines->ready.wait(lock);
            }
            continue;
        }
        const std::string line = std::move(lines->waiting.front());
        lines->waiting.pop_front();
        lines->writing = true;
        lock.unlock();
        lines->write(line);
        lock.lock();
        lines->writing = false;
        lines->ready.notify_all();
    }
}

} // namespace services
