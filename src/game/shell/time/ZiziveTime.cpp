/*
 * Supplies the time that the game clock builds on: a simulated time if one is set, else a cached
 * network time, else the device's clock. Init fills the cache from a time server, and UpdateCache
 * moves it on by the frame time or retries while it is empty.
 */
#include "game/shell/time/ZiziveTime.hpp"

#include "engine/device/Clock.hpp"
#include "engine/device/TimeServer.hpp"
#include "engine/scene/Time.hpp"
#include "game/Common.hpp"

namespace trovelle::ZiziveTime {
namespace {

using engine::DateTime;

constexpr float retrySeconds = 1;
constexpr int firstHourOfDay = 8;

struct State {
    std::optional<DateTime> simulatedTime;
    /// None until a server has answered.
    std::optional<DateTime> cachedTime;
    float tryInitTimer = 0;
    int failNum = 0;
};

Global<State> state;

int DayNumber(DateTime time) {
    // Counts whole days, so 1 January 1900 is 2.
    return (time - DateTime(1899, 12, 30)).Days();
}

} // namespace

DateTime Now() {
    return state->simulatedTime.value_or(CurrentTime());
}

DateTime CurrentTime() {
    return state->cachedTime.value_or(engine::Clock::Now());
}

int Today() {
    // Leaves out the simulated time, which Day does take into account.
    return DayNumber(CurrentTime());
}

int Day() {
    // Eight hours are taken off first, so 07:00 on 3 May becomes 23:00 on 2 May and still counts
    // as that day.
    return DayNumber(Now().AddHours(-firstHourOfDay));
}

void SetSimulatedTime(DateTime time) {
    state->simulatedTime = time;
}

void Init() {
    // Each failure in NetTime raises failNum by one, so its parity switches the server for the
    // next try.
    const double milliseconds = state->failNum % 2 == 1 ? NtpTime() : GoogleTime();
    if (milliseconds < 0) {
        // With the cache empty, CurrentTime falls back to the device's clock and UpdateCache keeps
        // retrying.
        state->cachedTime.reset();
        return;
    }
    Log::Info("Time pulled from the internet!");
    const DateTime start(1900, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    state->cachedTime = start.AddMilliseconds(milliseconds).ToLocalTime();
}

void UpdateCache() {
    if (state->cachedTime) {
        state->cachedTime = state->cachedTime->AddSeconds(engine::Time::Delta());
        return;
    }
    state->tryInitTimer += engine::Time::Delta();
    if (state->tryInitTimer > retrySeconds) {
        // Subtracting keeps the remainder: at 1.02 seconds, 0.02 counts towards the next try.
        state->tryInitTimer -= retrySeconds;
        Init();
    }
}

double NetTime(const std::string& server) {
    try {
        const double milliseconds = engine::AskTimeServer(server);
        Log::Info("Time pulled from {}", server);
        return milliseconds;
    } catch (const std::runtime_error& error) {
        Log::Info("Could not get {} time: {}", server, error.what());
        ++state->failNum;
        return -1;
    }
}

double NtpTime() {
    return NetTime("pool.ntp.org");
}

double GoogleTime() {
    return NetTime("time.google.com");
}

} // namespace trovelle::ZiziveTime
