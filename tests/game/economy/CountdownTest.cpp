/*
 * Remaining times are written as minutes and seconds, with hours in front from one hour up.
 */
#include "game/economy/TimeUtils.hpp"

namespace trovelle {
namespace {

using engine::TimeSpan;

TEST(Countdown, ShowsHoursFromOneHourUp) {
    // Hours are not turned into days, so 25 hours and 5 seconds reads "25:00:05"; the first hour
    // is not padded, unlike minutes and seconds.
    const std::vector<std::pair<TimeSpan, std::string>> cases = {
        {TimeSpan::FromSeconds(9), "00:09"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), "59:59"},
        {TimeSpan::FromHours(1), "1:00:00"},
        {TimeSpan::FromMinutes(90), "1:30:00"},
        {TimeSpan::FromHours(25) + TimeSpan::FromSeconds(5), "25:00:05"},
    };
    for (const auto& [remaining, shown] : cases) {
        EXPECT_EQ(TimeUtils::Countdown(remaining), shown);
    }
}

} // namespace
} // namespace trovelle
