#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps the printed log short when one kind of line comes over and over, as a stranger who sends the same
/// refused request again and again makes it come: each kind is said a few times a minute, and the rest are
/// counted and said once, as one line with how many were left out. A kind's first line is always said.
class LogRepeats {
public:
    using Clock = std::chrono::steady_clock;

    /// The lines of a kind said in one minute before the rest are counted.
    static constexpr size_t mostSaidPerMinute = 10;
    /// The kinds followed at once. Beyond them lines are counted together, so that lines made up by a
    /// stranger, each of a kind of its own, still cannot make the log grow without bound.
    static constexpr size_t mostKinds = 256;

    /// The lines to print now for this one, in order: none while its kind is being counted, and before it the
    /// counts of kinds whose minute has ended.
    std::vector<std::string> Take(std::string_view line, Clock::time_point now);

private:
    struct Kind {
        Clock::time_point since;
        size_t said = 0;
        size_t leftOut = 0;
        std::string lastLeftOut;
    };

    /// A line's kind is its first words: they are the fixed text of the line, and what follows is filled in.
    static std::string KindOf(std::string_view line);
    static void Count(Kind& kind, std::string_view line);
    void SayEnded(Clock::time_point now, std::vector<std::string>& lines);
    static void SayLeftOut(const Kind& kind, std::string_view others, std::vector<std::string>& lines);

    std::map<std::string, Kind, std::less<>> kinds;
    Kind others;
    Clock::time_point lastLook;
};

} // namespace engine
