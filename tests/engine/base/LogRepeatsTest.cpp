/*
 * Checks how LogRepeats thins out a flood of similar lines. Take is given a line and its time and
 * returns what to print now: the line, nothing, or first a count of what an ended minute left out.
 * Most tests pass made-up times, so a minute goes by without waiting; the last one goes through
 * Log itself and reads stderr. Lines that differ only in a device's number count as one kind.
 */
#include "engine/base/LogRepeats.hpp"

#include "engine/base/Log.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

using std::chrono::seconds;
using testing::ElementsAre;

const LogRepeats::Clock::time_point start = LogRepeats::Clock::time_point() + std::chrono::hours(1);

// Holds the "warning: " prefix too, so it equals the whole line that Log::Warning prints for the
// same device.
std::string Refusal(int device) {
    return fmt::format("warning: An install other than the one that registered device d{} is refused",
                       device);
}

/// Every line printed while the given lines come, one each 10 ms from the start.
std::vector<std::string> Printed(LogRepeats& repeats, const std::vector<std::string>& lines,
                                 LogRepeats::Clock::time_point from = start) {
    std::vector<std::string> printed;
    for (size_t each = 0; each < lines.size(); ++each) {
        // The time moves on with each line, so 5000 lines span 49.99 s and stay within one minute.
        auto said = repeats.Take(lines[each], from + std::chrono::milliseconds(10 * each));
        printed.insert(printed.end(), said.begin(), said.end());
    }
    return printed;
}

} // namespace

TEST(LogRepeats, ALineSaidOverAndOverIsSaidAFewTimesAMinuteThenCounted) {
    LogRepeats repeats;
    std::vector<std::string> flood;
    for (int device = 0; device < 5000; ++device) {
        flood.push_back(Refusal(device));
    }
    const auto printed = Printed(repeats, flood);
    ASSERT_EQ(printed.size(), LogRepeats::mostSaidPerMinute);
    EXPECT_EQ(printed.front(), Refusal(0));
    // Devices 0 to 9 make up the ten lines that one kind may have in a minute.
    EXPECT_EQ(printed.back(), Refusal(9));
    // The minute has ended: the count comes before the next line, which is said again.
    EXPECT_THAT(repeats.Take(Refusal(1), start + seconds(61)),
                ElementsAre(Refusal(4999) + " (and 4989 more like it in the last minute)", Refusal(1)));
    // A minute in which nothing was left out ends without a word.
    EXPECT_THAT(repeats.Take("warning: Something else", start + seconds(122)),
                ElementsAre("warning: Something else"));
}

TEST(LogRepeats, AFirstLineOfEachKindIsAlwaysSaid) {
    LogRepeats repeats;
    // One line more than a kind may have, so exactly one is left out before the other kinds come.
    std::vector<std::string> lines(LogRepeats::mostSaidPerMinute + 1, Refusal(1));
    const std::vector<std::string> others = {"error: The cheat gift cannot be applied: x",
                                             "A line of its own",
                                             "warning: An install that has registered 3 devices is refused"};
    lines.insert(lines.end(), others.begin(), others.end());
    const auto printed = Printed(repeats, lines);
    EXPECT_EQ(printed.size(), LogRepeats::mostSaidPerMinute + 3);
    EXPECT_EQ(std::vector(printed.end() - 3, printed.end()), others);
    // A line that left out only one more says it as it was.
    EXPECT_THAT(repeats.Take("later", start + seconds(70)), ElementsAre(Refusal(1), "later"));
}

TEST(LogRepeats, LinesMadeUpAsKindsOfTheirOwnAreStillCountedWithinABound) {
    LogRepeats repeats;
    std::vector<std::string> lines;
    for (int each = 0; each < 3000; ++each) {
        lines.push_back(fmt::format("Made-up{} line of a stranger", each));
    }
    // Were these one kind, ten would be printed. Each is a kind of its own, so the bound on kinds
    // is what stops them.
    EXPECT_EQ(Printed(repeats, lines).size(), LogRepeats::mostKinds);
    const auto later = repeats.Take("later", start + seconds(90));
    // 3000 lines less the 256 said leave 2744 out; the last one is shown and the other 2743 are
    // counted across kinds.
    EXPECT_THAT(
        later, ElementsAre("Made-up2999 line of a stranger (and 2743 more of other kinds in the last minute)",
                           "later"));
}

TEST(LogRepeats, TheGamesLogPrintsAFloodOfOneLineInAFewLines) {
    testing::internal::CaptureStderr();
    for (int device = 0; device < 2000; ++device) {
        Log::Warning("An install other than the one that registered device d{} is refused", device);
    }
    const std::string printed = testing::internal::GetCapturedStderr();
    // Log::Warning is given no time by the test, so this holds as long as the loop ends within a
    // minute, before a count of the left-out lines is due.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), LogRepeats::mostSaidPerMinute);
    EXPECT_THAT(printed, testing::StartsWith(Refusal(0) + "\n"));
}

} // namespace engine
