/*
 * Passes each message, under one lock, to as many as three places: a capped list of faults, a sink
 * that a caller has set, and standard error. The print level and the hold on faults affect
 * standard error alone, so the list and the sink still receive what is not printed.
 */
#include "engine/base/Log.hpp"

#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/base/ColorText.hpp"
#include "engine/base/LogRepeats.hpp"

namespace engine {
namespace {

// A fault in an update repeats every frame, and a player's game never collects them.
constexpr size_t mostFaultsKept = 100;

struct LogState {
    // Recursive, because the sink runs under the lock and may itself log or change a setting.
    std::recursive_mutex mutex;
    LogLevel printLevel = LogLevel::Info;
    Log::Sink sink;
    std::vector<std::string> faults;
    bool faultsHeld = false;
    // Anyone who can make the game refuse something can make it log a line, as often as they like.
    LogRepeats repeats;
};

LogState& State() {
    // Never freed, so a static that logs while it is destroyed at exit still finds it.
    static auto& state = *new LogState;
    return state;
}

std::string TerminalColor(std::string_view name) {
    const auto color = ParseColor(name);
    if (!color) {
        return "";
    }
    // Scales fractions to bytes: 1, 0.5 and 0 become 255, 128 and 0.
    return fmt::format("\x1b[38;2;{:.0f};{:.0f};{:.0f}m", color->r * 255, color->g * 255, color->b * 255);
}

} // namespace

void Log::Write(LogLevel level, std::string_view message) {
    static constexpr const char* prefixes[] = {"", "warning: ", "error: ", "FAULT: "};
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    // When the list is full the earliest faults stay and later ones are not added, until
    // TakeFaults empties it.
    if (level == LogLevel::Fault && state.faults.size() < mostFaultsKept) {
        state.faults.emplace_back(message);
    }
    if (state.sink) {
        state.sink(level, message);
    }
    const bool held = level == LogLevel::Fault && state.faultsHeld;
    if (level >= state.printLevel && !held) {
        const std::string line =
            prefixes[static_cast<int>(level)] + RenderTags(message, isatty(STDERR_FILENO) != 0);
        for (const std::string& each : state.repeats.Take(line, LogRepeats::Clock::now())) {
            std::fprintf(stderr, "%s\n", each.c_str());
        }
    }
}

LogLevel Log::SetPrintLevel(LogLevel level) {
    const std::scoped_lock lock(State().mutex);
    // Returns the former level, so that a caller can put it back.
    return std::exchange(State().printLevel, level);
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().sink, std::move(sink));
}

std::vector<std::string> Log::TakeFaults() {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().faults, {});
}

void Log::HoldFaults(bool hold) {
    const std::scoped_lock lock(State().mutex);
    State().faultsHeld = hold;
}

std::string Log::RenderTags(std::string_view message, bool colours) {
    constexpr std::string_view opening = "<color=";
    constexpr std::string_view closing = "</color>";
    std::string line;
    while (!message.empty()) {
        if (message.starts_with(closing)) {
            line += colours ? "\x1b[0m" : "";
            message.remove_prefix(closing.size());
        } else if (message.starts_with(opening) && message.find('>') != message.npos) {
            // An opening tag without a ">" does not get here and is printed as plain text. A tag
            // whose colour is unknown is removed without colouring anything.
            const size_t end = message.find('>');
            line += colours ? TerminalColor(message.substr(opening.size(), end - opening.size())) : "";
            message.remove_prefix(end + 1);
        } else {
            line += message.front();
            message.remove_prefix(1);
        }
    }
    return line;
}

} // namespace engine
