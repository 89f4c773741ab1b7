#include "engine/base/LogRepeats.hpp"

#include <fmt/format.h>

namespace engine {
namespace {

constexpr auto minute = std::chrono::minutes(1);
// Ended minutes are looked for at most this often, since a busy log writes many lines a second.
constexpr auto lookEvery = std::chrono::seconds(1);
// The level's word and the first words of the message; ids and addresses that a line names come later.
constexpr size_t kindWords = 5;
constexpr size_t longestKind = 80;

} // namespace

std::vector<std::string> LogRepeats::Take(std::string_view line, Clock::time_point now) {
    std::vector<std::string> lines;
    SayEnded(now, lines);
    std::string name = KindOf(line);
    auto found = kinds.find(name);
    if (found == kinds.end() && kinds.size() >= mostKinds) {
        Count(others, line);
        return lines;
    }
    if (found == kinds.end()) {
        found = kinds.emplace(std::move(name), Kind{now}).first;
    }
    Kind& kind = found->second;
    if (kind.said < mostSaidPerMinute) {
        ++kind.said;
        lines.emplace_back(line);
    } else {
        Count(kind, line);
    }
    return lines;
}

std::string LogRepeats::KindOf(std::string_view line) {
    size_t words = 0;
    size_t end = 0;
    while (end < line.size() && end < longestKind && words < kindWords) {
        if (line[end] == ' ') {
            ++words;
        }
        ++end;
    }
    return std::string(line.substr(0, end));
}

void LogRepeats::Count(Kind& kind, std::string_view line) {
    ++kind.leftOut;
    kind.lastLeftOut = line;
}

void LogRepeats::SayEnded(Clock::time_point now, std::vector<std::string>& lines) {
    if (now - lastLook < lookEvery) {
        return;
    }
    lastLook = now;
    for (auto each = kinds.begin(); each != kinds.end();) {
        if (now - each->second.since < minute) {
            ++each;
            continue;
        }
        SayLeftOut(each->second, "like it", lines);
        each = kinds.erase(each);
    }
    // Lines beyond the kinds followed are counted from the first, and said once the kinds have room again.
    if (others.leftOut > 0 && kinds.size() < mostKinds) {
        SayLeftOut(others, "of other kinds", lines);
        others = Kind{};
    }
}

void LogRepeats::SayLeftOut(const Kind& kind, std::string_view others, std::vector<std::string>& lines) {
    if (kind.leftOut == 1) {
        lines.push_back(kind.lastLeftOut);
    } else if (kind.leftOut > 1) {
        lines.push_back(fmt::format("{} (and {} more {} in the last minute)", kind.lastLeftOut,
                                    kind.leftOut - 1, others));
    }
}

} // namespace engine
