/*
 * Checks that "ab-cd" loses its dash and becomes "adcb", while empty text stays empty.
 */
#include "game/marketing/support/ContactHelp.hpp"

#include "support/Frames.hpp"

namespace trovelle {

TEST(ContactHelp, TheSupportIdIsTheDevicesShuffledWithoutDashes) {
    EXPECT_EQ(ContactHelp::SupportId("ab-cd"), "adcb");
    EXPECT_EQ(ContactHelp::SupportId(""), "");
}

} // namespace trovelle
