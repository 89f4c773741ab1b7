/*
 * Checks that seeded draws stay in step whatever their kind, that integer ranges leave out their
 * end, and that Guids are stable and survive being written and parsed.
 */
#include "engine/base/Random.hpp"

#include "engine/base/Guid.hpp"

#include <gtest/gtest.h>

#include <set>

namespace engine {

TEST(Random, EveryKindOfDrawConsumesOneNumber) {
    RandomGenerator mixed(42);
    RandomGenerator plain(42);
    mixed.Next();
    // An empty range has only one possible answer, yet it must still use up a number.
    mixed.Range(3, 3);
    mixed.Range(0.f, 1.f);
    for (int i = 0; i < 3; ++i) {
        plain.Value();
    }
    // Both generators are now at their fourth number, so the results match only if each draw above
    // took exactly one.
    EXPECT_EQ(mixed.Next(1000), static_cast<int>(plain.Value() * 1000));
}

TEST(Random, IntegerRangesExcludeTheirEnd) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(Random::Range(-2, 2));
    }
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
}

TEST(Guid, DerivedIdsNeverChangeAndTextRoundTrips) {
    // These are the first 16 bytes of the SHA-256 of "abc" with the version and variant bits set:
    // cfea becomes 8fea and 4141 becomes 8141.
    EXPECT_EQ(Guid::FromName("abc").ToString(), "ba7816bf-8f01-8fea-8141-40de5dae2223");
    const Guid fresh = Guid::NewGuid();
    EXPECT_NE(fresh, Guid::NewGuid());
    EXPECT_EQ(Guid::Parse(fresh.ToString()), fresh);
    EXPECT_EQ(Guid::Parse(fresh.ToString("N")), fresh);
    EXPECT_FALSE(Guid::Parse("ba7816bf"));
}

} // namespace engine
