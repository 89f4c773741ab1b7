/*
 * Checks which links Device agrees to open, and that a virtual Clock keeps time of day apart from
 * elapsed time.
 */
#include "engine/device/Device.hpp"

#include "engine/device/Clock.hpp"

#include <gtest/gtest.h>

namespace engine {

TEST(Device, OpensOnlyWebMailAndStoreLinks) {
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", "https://a.example/\n", ""}) {
        EXPECT_FALSE(Device::OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Device::OpenUrl("mailto:help@a.example"));
    // The refused links above left no record, so the accepted one stands alone.
    EXPECT_EQ(Device::RecordedCalls(), std::vector<std::string>{"open mailto:help@a.example"});
}

TEST(Clock, ChangingTheTimeOfDayLeavesMonotonicTimeAlone) {
    Clock::UseVirtual(DateTime(2026, 3, 2, 10), TimeSpan(2, 0, 0));
    Clock::Advance(TimeSpan(0, 0, 5));
    // 10:00:05 becomes 09:00:05, or 07:00:05 UTC, while the monotonic time keeps its 5 seconds.
    Clock::Shift(TimeSpan(-1, 0, 0));
    EXPECT_EQ(Clock::Now().ToString("o"), "2026-03-02T09:00:05.0000000+02:00");
    EXPECT_EQ(Clock::UtcNow().Hour(), 7);
    EXPECT_EQ(Clock::MonotonicSeconds(), 5);
}

} // namespace engine
