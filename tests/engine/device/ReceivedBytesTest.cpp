/*
 * Checks the buffer that gathers an answer piece by piece under a cap: what it holds at most, what
 * it does past the cap and how it hands over the result. Take adds a piece or refuses it, and
 * Whole gives everything in order and leaves nothing held.
 */
#include "engine/device/ReceivedBytes.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {

TEST(ReceivedBytes, HoldsNoMoreThanItsCapAndABlockHoweverMuchComes) {
    constexpr std::size_t cap = std::size_t{8} << 20;
    // As a decoder hands on blanks that a few kilobytes had said.
    const std::string piece(16 << 10, ' ');
    ReceivedBytes received(cap);
    std::size_t taken = 0;
    std::size_t mostHeld = 0;
    // 512 pieces of 16 KB fill the 8 MB exactly and the next is refused; the bound of four caps
    // ends the loop should none be.
    while (taken < 4 * cap && received.Take(piece.data(), piece.size())) {
        taken += piece.size();
        mostHeld = std::max(mostHeld, received.HeldBytes());
    }
    EXPECT_EQ(taken, cap);
    EXPECT_LE(mostHeld, cap + (std::size_t{1} << 20));
    // A refusal drops all that was held, and it is final: even a single byte is turned down
    // afterwards.
    EXPECT_EQ(received.HeldBytes(), 0u);
    EXPECT_FALSE(received.Take("x", 1));
    EXPECT_EQ(received.Whole(), "");
}

TEST(ReceivedBytes, GivesWhatCameWholeInItsOwnRoom) {
    ReceivedBytes received(std::size_t{64} << 20);
    std::string sent;
    for (int piece = 0; piece < 300; ++piece) {
        // Sizes grow from 1000 to 30003 bytes and the letter changes with each piece, so a lost or
        // swapped piece would show.
        const std::string bytes(1000 + piece * 97, static_cast<char>('a' + piece % 26));
        ASSERT_TRUE(received.Take(bytes.data(), bytes.size()));
        sent += bytes;
    }
    const std::string whole = received.Whole();
    EXPECT_EQ(whole, sent);
    EXPECT_EQ(whole.capacity(), whole.size());
    EXPECT_EQ(received.HeldBytes(), 0u);
}

} // namespace engine
