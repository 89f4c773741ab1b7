/*
 * Checks that a date is written in English words when the second argument is 0, and as zero-padded
 * year-month-day when it is 1.
 */
#include "game/tutorials/opening/screens/TutorialIntroPopup.hpp"

#include <gtest/gtest.h>

namespace trovelle {
namespace {

TEST(TravelPass, WritesEnglishDatesWithOrdinals) {
    // 11 to 13 take "th" despite their last digit, while 21 to 23 and 31 follow it.
    const std::pair<int, std::string> days[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                {11, "11th"}, {12, "12th"}, {13, "13th"}, {20, "20th"},
                                                {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {31, "31st"}};
    for (const auto& [day, written] : days) {
        EXPECT_EQ(TutorialIntroPopup::DateText({2024, 3, day}, 0), "March " + written + ", 2024");
    }
    EXPECT_EQ(TutorialIntroPopup::DateText({2024, 3, 1}, 1), "2024-03-01");
}

} // namespace
} // namespace trovelle
