#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogLevel { Info, Warning, Error, Fault };

/// The game's log. An error is something that a healthy game handles; a fault is a bug, and fails any test.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Fault(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Fault, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(LogLevel level, std::string_view message);

    /// Lines below this level are not printed. A sink still receives them. Both give back what they replace,
    /// for a caller that puts it back.
    static LogLevel SetPrintLevel(LogLevel level);
    static Sink SetSink(Sink sink);
    /// The faults logged since the last call.
    static std::vector<std::string> TakeFaults();
    /// Held faults are not printed, only kept for TakeFaults: for a caller that reports the ones it did not
    /// expect.
    static void HoldFaults(bool hold);

    /// Turns <color=...> tags into terminal colours, or drops them.
    static std::string RenderTags(std::string_view message, bool colours);
};

/// Runs one dispatch of the frame loop. What it throws is logged as a fault, and the game goes on.
template <class Action>
void Guarded(std::string_view what, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Fault("{}: {}", what, error.what());
    }
}

} // namespace engine
