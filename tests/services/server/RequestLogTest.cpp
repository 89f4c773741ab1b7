#include <gtest/gtest.h>

#include <future>
#include <mutex>

#include "services/server/RequestLog.hpp"

namespace services {
namespace {

using Clock = RequestLog::Clock;

/// What the log wrote, from the thread that writes it.
struct Written {
    LocalServer::AccessLog Keeper() {
        return [kept = kept](const std::string& line) {
            const std::scoped_lock lock(kept->mutex);
            kept->lines.push_back(line);
        };
    }
    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(kept->mutex);
        return kept->lines;
    }

    struct Kept {
        std::mutex mutex;
        std::vector<std::string> lines;
    };
    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
};

WireRequest Asked(std::string path) {
    WireRequest request;
    request.method = "GET";
    request.path = std::move(path);
    return request;
}

// A stranger's path had been printed as it came: a line break forged a line of its own, and escapes reached
// the terminal of whoever ran the server.
TEST(RequestLog, ShowsWhatAStrangerSentEscapedAndCut) {
    const std::pair<std::string, std::string> paths[] = {
        {"/x\nPOST /auth/sign-in", "GET /x%0APOST%20/auth/sign-in 404"},
        {"/y\x1b]52;c;aGk=\a\r", "GET /y%1B]52;c;aGk=%07%0D 404"},
        {"/caf\xc3\xa9\xc2\x9b", "GET /caf%C3%A9%C2%9B 404"},
        {"/100%", "GET /100%25 404"},
    };
    Written written;
    {
        RequestLog log(written.Keeper());
        for (const auto& [path, line] : paths) {
            log.Log(Asked(path), 404);
        }
        log.Log(Asked("/" + std::string(16'200, 'a')), 404);
    }
    const std::vector<std::string> lines = written.Lines();
    ASSERT_EQ(lines.size(), std::size(paths) + 1);
    for (size_t index = 0; index < std::size(paths); ++index) {
        EXPECT_EQ(lines[index], paths[index].second);
    }
    EXPECT_EQ(lines.back(), "GET /" + std::string(RequestLog::mostPathBytes - 1, 'a') + "... 404");
}

// 100 strangers asking for long paths had written 27 MB a second to the server's output, until the disk was
// full and no owner could save.
TEST(RequestLog, AFloodIsWrittenAsAFewLinesAndACount) {
    Written written;
    const Clock::time_point start = Clock::now();
    {
        RequestLog log(written.Keeper());
        for (int asked = 0; asked < 10'000; ++asked) {
            log.Log(Asked("/nothing-here"), 404, start);
        }
        log.Log(Asked("/news"), 200, start + std::chrono::seconds(61));
    }
    const std::vector<std::string> lines = written.Lines();
    ASSERT_EQ(lines.size(), RequestLog::mostLinesAMinute + 2);
    EXPECT_EQ(lines[RequestLog::mostLinesAMinute],
              "... 9880 more requests in the minute before, not written one by one");
    EXPECT_EQ(lines.back(), "GET /news 200");
}

// Each line had been written while the requests waited: a terminal that read slowly held the news 16 s.
TEST(RequestLog, ATerminalThatReadsNothingHoldsNoRequest) {
    auto release = std::make_shared<std::promise<void>>();
    std::shared_future<void> released = release->get_future().share();
    const Clock::time_point start = Clock::now();
    {
        RequestLog log([released](const std::string&) { released.wait_for(std::chrono::seconds(2)); });
        for (int asked = 0; asked < 1'000; ++asked) {
            log.Log(Asked("/news"), 200);
        }
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
        release->set_value();
    }
}

} // namespace
} // namespace services
