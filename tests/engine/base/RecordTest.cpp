/*
 * Checks how described structs are read from JSON and written back. Each DESCRIBE block names a
 * struct's fields and may limit them; FromJson fills a default-made record through that
 * description, and ToJson writes the fields in the order described. A value that breaks a limit is
 * either mended, which the ReadContext reports, or refused with a JsonError. Two tests at the end
 * cover AddToCount and the colour tags of Log.
 */
#include "engine/base/Record.hpp"

#include <gmock/gmock.h>

#include "engine/base/Count.hpp"
#include "engine/base/Describe.hpp"
#include "engine/base/ValueCodecs.hpp"

namespace engine {
namespace {

// Soft follows Ripe and so is 11, and Fallen is 32. The gaps between the values matter to the
// tests that read numbers which are no member.
NAMED_ENUM(Ripeness, Green, Ripe = 10, Soft, Fallen = 1 << 5);

struct Fruit {
    float weight = 0.1f;
    Ripeness ripeness = Ripeness::Soft;

    DESCRIBED(Fruit);
};

struct Basket {
    std::string owner = "nobody";
    Vec2 place{1, 2};
    std::vector<std::shared_ptr<Fruit>> fruit;

    DESCRIBED(Basket);
};

DESCRIBE(Fruit) {
    type.Field("weight", &Fruit::weight);
    type.Field("ripeness", &Fruit::ripeness);
}

DESCRIBE(Basket) {
    type.Field("owner", &Basket::owner);
    type.Field("place", &Basket::place);
    type.Field("fruit", &Basket::fruit);
}

TEST(Record, KeepsDefaultsIgnoresStrangersAndWritesInOrder) {
    // The first fruit gives no field and keeps its defaults, the second gives them in the opposite
    // order to the description, and "colour" is not described at all.
    const auto basket = FromJson<Basket>(R"({"fruit": [{}, {"ripeness": 32, "weight": 2}], "colour": 1})");
    EXPECT_EQ(ToJson(*basket), R"({"owner":"nobody","place":{"x":1.0,"y":2.0},)"
                               R"("fruit":[{"weight":0.1,"ripeness":11},{"weight":2.0,"ripeness":32}]})");
    EXPECT_EQ(EnumName(basket->fruit[0]->ripeness), "Soft");
    EXPECT_EQ(ParseEnum<Ripeness>("Fallen"), Ripeness::Fallen);
}

struct Ledger {
    OrderedMap<std::string, int> counts;
    DateTime since;
    Guid id;

    DESCRIBED(Ledger);
};

DESCRIBE(Ledger) {
    type.Field("counts", &Ledger::counts);
    type.Field("since", &Ledger::since);
    type.Field("id", &Ledger::id);
}

TEST(Record, MapsKeepTheirOrderAndDatesAndIdsAreText) {
    const std::string text =
        R"({"counts":{"zebra":1,"apple":2,"mango":3},"since":"2026-03-02T10:00:00.0000000Z",)"
        R"("id":"ba7816bf-8f01-8fea-8141-40de5dae2223"})";
    auto ledger = FromJson<Ledger>(text);
    ASSERT_TRUE(ledger);
    // An erased key that comes back goes to the end, while assigning to a key still present keeps
    // its place: zebra stays first and apple ends up after mango.
    ledger->counts.erase("apple");
    ledger->counts["apple"] = 4;
    ledger->counts.insert_or_assign("zebra", 5);
    EXPECT_EQ(ToJson(*ledger),
              R"({"counts":{"zebra":5,"mango":3,"apple":4},"since":"2026-03-02T10:00:00.0000000Z",)"
              R"("id":"ba7816bf-8f01-8fea-8141-40de5dae2223"})");
    // An empty date is read as the smallest one rather than refused.
    EXPECT_EQ(FromJson<Ledger>(R"({"since": ""})")->since, DateTime::MinValue());
}

TEST(Record, EmptyTextIsNoRecordAndBadTextIsAnError) {
    EXPECT_FALSE(FromJson<Basket>(" "));
    // In turn: a text that breaks off, a list where a record belongs, nesting 9999 deep that must
    // end in an error and not exhaust the stack, and a wrong type inside a list.
    for (const std::string& text : {std::string(R"({"owner": "a)"), std::string("[1]"),
                                    std::string(9999, '['), std::string(R"({"fruit": [{"weight": "x"}]})")}) {
        EXPECT_THROW(FromJson<Basket>(text), JsonError) << text;
    }
}

struct Tally {
    int kept = 3;
    int owed = 0;

    DESCRIBED(Tally);
};

DESCRIBE(Tally) {
    // Only this field is marked as a count, so the same -5 becomes 0 here and stays -5 in owed.
    type.Field("kept", &Tally::kept).Count();
    type.Field("owed", &Tally::owed);
}

// Anyone may have written a saved text, so a count below nothing is read as none; another int stands as it
// is.
TEST(Record, ACountReadBelowNothingIsNoneAndTheReadSaysSo) {
    struct Case {
        std::string text;
        int kept, owed;
        bool mended;
    };
    // The last case leaves kept out, so it keeps its default of 3 and nothing is mended.
    for (const Case& each : {Case{R"({"kept":-5,"owed":-5})", 0, -5, true},
                             {R"({"kept":-2147483648})", 0, 0, true},
                             {R"({"kept":2147483647,"owed":-1})", 2147483647, -1, false},
                             {R"({"owed":7})", 3, 7, false}}) {
        // A new context for each case, so that a mend in one cannot show up in the next.
        ReadContext context;
        const auto tally = FromJson<Tally>(each.text, context);
        EXPECT_EQ(tally->kept, each.kept) << each.text;
        EXPECT_EQ(tally->owed, each.owed) << each.text;
        EXPECT_EQ(context.Mended(), each.mended) << each.text;
    }
}

struct Stall {
    int shelf = 0;
    Ripeness kind = Ripeness::Green;
    Ripeness any = Ripeness::Green;
    float price = 0;

    DESCRIBED(Stall);
};

DESCRIBE(Stall) {
    // Both ends are allowed: 0 and 9 are read, -1 and 10 are refused.
    type.Field("shelf", &Stall::shelf).Within(0, 9);
    type.Field("kind", &Stall::kind).Member();
    // Without Member a number that names no Ripeness, such as 7, is still read.
    type.Field("any", &Stall::any);
    type.Field("price", &Stall::price);
}

// An id or a kind beyond any that the game writes cannot be read, as a value of the wrong type cannot; a
// number beyond what a float holds is the largest that one does, never infinite.
TEST(Record, AValueBeyondItsRangeOrNoMemberOfItsKindCannotBeRead) {
    for (const std::string text : {R"({"shelf":0,"kind":0,"price":-3.4e38})",
                                   R"({"shelf":9,"kind":32,"any":7})", R"({"kind":11,"price":1e30})"}) {
        EXPECT_NO_THROW(FromJson<Stall>(text)) << text;
    }
    // 12 lies in the gap between Soft and Fallen. 1e999 is too large even for a double and is
    // refused, unlike the 1e308 below, which a double holds and which is brought down to the
    // largest float.
    for (const std::string text : {R"({"shelf":-1})", R"({"shelf":10})", R"({"kind":12})", R"({"kind":-1})",
                                   R"({"kind":2147483647})", R"({"price":1e999})"}) {
        EXPECT_THROW(FromJson<Stall>(text), JsonError) << text;
    }
    constexpr float most = std::numeric_limits<float>::max();
    for (const auto& [text, price] : {std::pair{R"({"price":1e308})", most}, {R"({"price":-1e39})", -most}}) {
        ReadContext context;
        EXPECT_EQ(FromJson<Stall>(text, context)->price, price) << text;
        EXPECT_TRUE(context.Mended()) << text;
    }
    // Caught by hand because the message is checked too; ADD_FAILURE is reached only if nothing
    // was thrown.
    try {
        FromJson<Stall>(R"({"kind":3})");
        ADD_FAILURE();
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("kind cannot be 3, which is no Ripeness"));
    }
}

TEST(Count, StopsAtTheLargestIntAndAtNothingRatherThanWrap) {
    constexpr int most = std::numeric_limits<int>::max();
    struct Case {
        int count, amount, kept;
    };
    // The first and third sums would overflow an int, which is undefined in C++, so the limit must
    // apply before an int holds the result. 2 - 5 stops at 0.
    for (const Case each : {Case{most, 1, most},
                            {most - 1, 1, most},
                            {most, most, most},
                            {2, -5, 0},
                            {3, 4, 7},
                            {0, std::numeric_limits<int>::min(), 0}}) {
        EXPECT_EQ(AddToCount(each.count, each.amount, "a tally"), each.kept)
            << each.count << " " << each.amount;
    }
}

TEST(Log, TurnsColourTagsIntoTerminalColours) {
    // The escape sets a 24-bit red and \x1b[0m resets it. A "<" that opens no tag stays as text.
    EXPECT_EQ(Log::RenderTags("<color=red>a</color> < b", true), "\x1b[38;2;255;0;0ma\x1b[0m < b");
    EXPECT_EQ(Log::RenderTags("<color=#00FF00>a</color>", false), "a");
}

} // namespace
} // namespace engine
