/*
 * Checks that a finder with two rooms below it wakes just the one that the saved index points to.
 */
#include "engine/scene/Instantiate.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/house/places/PlayerRoomFinderController.hpp"
#include "game/rooms/House.hpp"

namespace trovelle {
namespace {

TEST_F(House, ARoomFinderWakesOnlyTheSavedVersion) {
    support::Provide("Versions", R"({ "PlayerRoomFinderController": {}, "children": [
        { "name": "First", "use": "rooms/Room" }, { "name": "Second", "use": "rooms/Room" } ] })");
    // The index counts from 0, so 1 means Second. It is saved before Instantiate, as the choice is
    // made while the rooms wake.
    PersistentVariable<int>("User:PlayerRoomIndexInt").SetValue(1);
    const size_t before = manager->RoomsInHouse().size();
    const auto rooms =
        engine::Instantiate(engine::Assets::Require<PlayerRoomFinderController>("Versions"))->GetRooms();
    EXPECT_FALSE(rooms.at(0)->GetNode().ActiveSelf());
    EXPECT_TRUE(rooms.at(1)->GetNode().ActiveSelf());
    // A sleeping room must not join the house's list.
    EXPECT_EQ(manager->RoomsInHouse().size(), before + 1);
}

} // namespace
} // namespace trovelle
