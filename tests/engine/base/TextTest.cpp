/*
 * Checks the text helpers: numbers to text and back, Format, splitting and replacing, UTF-8, and
 * the hash, Base64 and URL encodings. Expected values are written out in full, because saved and
 * displayed forms must not drift.
 */
#include "engine/base/Text.hpp"

#include "engine/base/DateTime.hpp"
#include "engine/base/Encoding.hpp"

#include <gtest/gtest.h>

namespace engine {

TEST(Text, NumbersTakeTheirSavedAndDisplayedForms) {
    // Halves round away from zero in patterns, so 0.05 gives 0.1. 2.675f is really just under
    // 2.675, yet gives 2.68, so its short decimal form is what gets rounded. A negative that
    // rounds to zero loses its sign.
    const std::pair<std::string, std::string> cases[] = {
        {ToText(0.1f), "0.1"},
        {ToText(1.f / 3), "0.3333333"},
        {ToText(1.0 / 3), "0.333333333333333"},
        {ToText(12345678.f), "1.234568E+07"},
        {ToText(-0.0), "0"},
        {ToText(true), "True"},
        {ToText(1234567, "###,##0"), "1,234,567"},
        {ToText(0, "###,##0"), "0"},
        {ToText(-123, "N0"), "-123"},
        {ToText(-5, "D2"), "-05"},
        {ToText(255, "X4"), "00FF"},
        {ToText(9.96f, "0.#"), "10"},
        {ToText(2.675f, "F2"), "2.68"},
        {ToText(-0.004, "0.0"), "0.0"},
        {ToText(0.05, "0.0"), "0.1"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(RoundHalfToEven(2.5), 2);
    EXPECT_EQ(RoundHalfToEven(-3.5), -4);
}

TEST(Text, ParsersTakeTheWholeTextOrNothing) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("1.5E+03"), 1500.f);
    EXPECT_EQ(ParseBool("TRUE"), true);
    // The last is one more than the largest int.
    for (const char* bad : {"", "12a", "1.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(ParseInt(bad)) << bad;
    }
}

TEST(Text, FormatFillsWhatItCanAndKeepsTheRest) {
    EXPECT_EQ(Format("{1:D2}:{0:00} {2}", 7.f, 3, "left"), "03:07 left");
    // Doubled braces stand for single ones. A positive width pads on the left, a negative one on
    // the right.
    EXPECT_EQ(Format("{{{0}}} [{0,3}] [{0,-3}]", 1), "{1} [  1] [1  ]");
    // A placeholder without an argument, or one that is malformed, stays as written.
    EXPECT_EQ(Format("{0} {1} {-1} {name} {", "a"), "a {1} {-1} {name} {");
    EXPECT_EQ(Format("{0:dd/MM/yyyy hh:mm tt}", DateTime(2026, 3, 2, 0, 5)), "02/03/2026 12:05 AM");
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_EQ(Join(Split("a,,b,", ','), "|"), "a||b|");
    EXPECT_EQ(Join(Split("a,,b,", ',', EmptyParts::Remove), "|"), "a|b");
    // Text just put in is not searched again, or this would never end.
    EXPECT_EQ(Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Trim(" \n"), "");
    EXPECT_EQ(Excerpt("añb", 4), "añb");
    // The limit is in bytes and the second one falls inside the two-byte ñ, so the cut moves back
    // to keep the character whole.
    EXPECT_EQ(Excerpt("añbc", 2), "a… (5 bytes)");
}

TEST(Text, Utf8SurvivesAndMalformedBytesAreReplaced) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ€😀")), "añ€😀");
    EXPECT_EQ(CountCodePoints("añ€😀"), 4u);
    // Each malformed byte gives its own replacement: two for the overlong C0 80 and two for the
    // sequence that breaks off.
    EXPECT_EQ(DecodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    // ÷ sits among the small letters of Latin-1 but has no capital, so it must stay.
    EXPECT_EQ(ToUpper("niño ÷ 1"), "NIÑO ÷ 1");
}

TEST(Encoding, MatchesTheStandards) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToBase64("fo"), "Zm8=");
    EXPECT_EQ(FromBase64("Zm8="), "fo");
    EXPECT_FALSE(FromBase64("Zm8*"));
    EXPECT_EQ(UrlEncode("a b&ñ"), "a%20b%26%C3%B1");
    // A percent sign without two hex digits after it is kept.
    EXPECT_EQ(UrlDecode("a+b%26%zz%4"), "a b&%zz%4");
}

} // namespace engine
