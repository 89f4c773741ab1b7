/*
 * Checks how a room's layout travels between the scene, the saved text and the tally of items in
 * use. Some tests edit a room and look at what was written, while others write the text under the
 * room's key first and then load it. InUse asks for the current tally and
 * FurnitureInUseDataBase::Load for the saved one, a difference that matters while the tutorial is
 * unfinished. Most tests work on the west room of the shared house; a few build a room with
 * defaults of its own.
 */
#include "engine/animation/Animator.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/render/PolygonRenderer.hpp"
#include "game/rooms/House.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/records/FurnitureInUseDataBase.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"

namespace trovelle {
namespace {

using namespace support;

constexpr int stripedWallpaper = 1051;
// West's floor wears this from the start, which is why 1052 turns up in the saved form below
// without being set.
constexpr int plankFloor = 1052;

class RoomLayout : public House {
protected:
    // Returns the raw text, so that a test can see what was written rather than what reading makes
    // of it.
    static std::string Saved() { return SaveManager::GetPersistentVariable<std::string>("TestRooms:West"); }

    static Ref<MaterialDecorationItemData> Material(int id) {
        return DecorationItemsDatabase::GetItemByID(id).As<MaterialDecorationItemData>();
    }
};

TEST_F(RoomLayout, IsSavedInItsFixedForm) {
    Put(piece::chair, {1, 0}, 3);
    manager->ExitDecorationMode();
    // Both sides are parsed, so spacing does not matter. The chair put on cell 1, 0 is saved by
    // its position, -4.5 and 0.25, and the 3 passed to Put becomes its orientation.
    EXPECT_EQ(engine::Json::Parse(Saved()), engine::Json::Parse(R"({"wallIDs": [],
        "floorIDs": [{"id": "Floor", "materialID": 1052}], "shelvesIDs": [{"id": "Shelf", "materialID": 1053}],
        "trashOnFloor": 0, "trashDate": "", "placeables": [{"id": 1002, "position": {"x": -4.5, "y": 0.25},
        "stackedPosition": {"x": 0.0, "y": 0.0}, "orientation": 3, "hasLighting": false, "lightingPriority": 0,
        "lightDisable": false, "stackedPlaceables": []}]})"))
        << Saved();
    EXPECT_EQ(FurnitureInUseDataBase::Load().GetUsedAmount(piece::chair), 1);
}

TEST_F(RoomLayout, OfARoomThatHasNotLoadedSurvivesEditMode) {
    Put(piece::sofa, {0, 0});
    // The house comes back with west not yet loaded, so the room is bare when the mode ends. If
    // that bareness were saved, the sofa would be lost.
    Restart(false);
    manager->ExitDecorationMode();
    Load(west);
    EXPECT_EQ(west->PlaceablesInRoom().size(), 1u);
}

TEST_F(RoomLayout, OfAnAbsentOwnerCountsAsLoadedAndKeepsItsFurniture) {
    Put(piece::sofa, {0, 0});
    Restart(false);
    // The owner is changed before loading, because it decides whether the furniture appears. The
    // room then counts as loaded while standing empty, and leaving the mode must not write that
    // emptiness over the one saved sofa.
    west->LayoutConfig()->SetOwenrID("Nobody");
    Load(west);
    EXPECT_TRUE(west->FurnitureLoaded());
    EXPECT_TRUE(west->PlaceablesInRoom().empty());
    manager->ExitDecorationMode();
    EXPECT_EQ(west->LayoutConfig()->Read().placeables.size(), 1u);
}

TEST_F(RoomLayout, SendsBackWhatNoLongerFitsWithoutFreeingOthersCells) {
    RoomData data = west->LayoutConfig()->Read();
    // The table and the chair fit. The sofa lands on a cell of the table and 99999 yields no item,
    // so two of the four records remain.
    data.placeables = {west->RecordOf({piece::table, {0, 0}}), west->RecordOf({piece::sofa, {1, 1}}),
                       west->RecordOf({99999, {5, 5}}), west->RecordOf({piece::chair, {7, 7}})};
    SaveManager::SetPersistentVariable("TestRooms:West", engine::ToJson(data));
    FurnitureInUseDataBase inUse = FurnitureInUseDataBase::Load();
    // Writing the text directly bypasses the tally, so the sofa is entered by hand. It has to be
    // saved before the load, which then brings it from 1 down to 0.
    inUse.AddFurniture(piece::sofa, 1);
    inUse.Save();
    Load(west);
    EXPECT_EQ(west->PlaceablesInRoom().size(), 2u);
    EXPECT_EQ(InUse(piece::sofa), 0);
    // The cell where the sofa was refused belongs to the table, so sending the sofa back must
    // leave it taken.
    EXPECT_FALSE(west->CanTakeArea(Footprint({1, 1, 0}, {1, 1}), PlaceableType::Floor));
}

TEST_F(RoomLayout, ThatCannotBeReadGivesAnEmptyRoomAndIsKept) {
    SaveManager::SetPersistentVariable("TestRooms:West", std::string("{\"placeables\": [{"));
    Load(west);
    EXPECT_TRUE(west->FurnitureLoaded());
    // The broken text is kept word for word under its own key with a prefix, so the layout is not
    // lost when the room comes up empty.
    EXPECT_EQ(engine::Preferences::GetString("Unreadable_TestRooms:West"), "{\"placeables\": [{");
}

// Its text may have been written by anyone, and trash below nothing is no trash, in the save too once it is
// read.
TEST_F(RoomLayout, WhoseTrashIsBelowNothingHoldsNone) {
    SaveManager::SetPersistentVariable("TestRooms:West", std::string(R"({"trashOnFloor": -5})"));
    Load(west);
    EXPECT_EQ(west->LayoutConfig()->Read().trashOnFloor, 0);
    EXPECT_THAT(Saved(), testing::HasSubstr(R"("trashOnFloor":0,)"));
}

TEST_F(RoomLayout, StaysInMemoryUntilBuyingIsLearntAndThenCarriesOver) {
    const auto room = Build(R"({"use": "rooms/Room", "position": [0, 20], "RoomLayoutConfig": {
        "roomDataJson": "Sample:Name", "defaultDatas": [{"id": 1002, "cell": [3, 3]}]}})")
                          ->GetComponent<EditableRoom>();
    SaveManager::SetPersistentVariable("Sample:Name", std::string());
    FinishTutorial(false);
    Load(room);
    room->SetWallpaper(Material(stripedWallpaper), "LeftWall");
    // While the tutorial is unfinished this leaves the saved text and the saved tally as they
    // were, though the tally in memory already has the default chair.
    room->LayoutConfig()->SavePlaceables();
    EXPECT_EQ(SaveManager::GetPersistentVariable<std::string>("Sample:Name"), "");
    EXPECT_EQ(InUse(piece::chair), 1);
    EXPECT_EQ(FurnitureInUseDataBase::Load().GetUsedAmount(piece::chair), 0);

    FinishTutorial(true);
    // The same call now writes, and it carries over what was done before: the default chair and
    // the wallpaper each count 1 in the saved tally.
    room->LayoutConfig()->SavePlaceables();
    EXPECT_EQ(FurnitureInUseDataBase::Load().GetUsedAmount(piece::chair), 1);
    EXPECT_EQ(FurnitureInUseDataBase::Load().GetUsedAmount(stripedWallpaper), 1);
}

TEST_F(RoomLayout, OfANeighbourCountsOnlyWhatThePlayerAdded) {
    const auto room = Build(R"({"use": "rooms/Plot", "position": [0, 20], "RoomLayoutConfig": {
        "ownerID": "3", "defaultDatas": [{"id": 1002, "cell": [3, 3]}]}})")
                          ->GetComponent<EditableRoom>();
    Load(room);
    // The chair from the neighbour's defaults is left out of the player's tally, so the one
    // spawned next brings it from 0 to 1 and not to 2.
    EXPECT_EQ(InUse(piece::chair), 0);
    room->SpawnPlaceable(*Item::TemplateOf(piece::chair));
    EXPECT_EQ(InUse(piece::chair), 1);
}

TEST_F(RoomLayout, AMaterialSpreadsOverTheOldOneAndOnlyOverItsOwnKind) {
    const auto wall = west->EditableWalls().front();
    const auto shape = wall->GetComponentInChildren<engine::PolygonRenderer>();
    // A floor material on a wall is ignored, and the layout still lists no walls.
    wall->SetWallpaper(Material(plankFloor));
    EXPECT_EQ(west->LayoutConfig()->Read().wallIDs.size(), 0u);

    // With true the new material spreads over time: after 0.3 seconds the shape does not show the
    // new picture yet, and after 0.7 it does.
    wall->SetWallpaper(Material(stripedWallpaper), true);
    RunSeconds(0.3);
    EXPECT_NE(shape->GetPicture(), Material(stripedWallpaper)->MaterialShape());
    RunSeconds(0.4);
    EXPECT_EQ(shape->GetPicture(), Material(stripedWallpaper)->MaterialShape());
}

TEST_F(RoomLayout, AClosedRoomStaysShutUntilItsOpeningPlays) {
    // Each call also checks that exactly one of the two nodes is active, so the room can be
    // neither open and closed at once nor without either.
    const auto isOpen = [&] {
        const bool open = west->GetNode().Find("Open")->ActiveSelf();
        EXPECT_NE(west->GetNode().Find("Closed")->ActiveSelf(), open);
        return open;
    };
    west->ToggleOpenSet(false, false);
    west->SetCompactReadyOpen();
    RunSeconds(1);
    west->ClosedTap();
    RunSeconds(1);
    EXPECT_FALSE(isOpen());
    // Being ready and being tapped have both left the room shut; it takes this animation, with
    // time to play out, to show the open set.
    west->GetComponent<engine::Animator>()->Play("CompactOpen");
    RunSeconds(3);
    EXPECT_TRUE(isOpen());
}

TEST_F(RoomLayout, CleaningReturnsEverythingAndKeepsTheTrash) {
    PutOn(Put(piece::table, {0, 0}), piece::teddy, {0, 0});
    Put(piece::window, {9, 2});
    // The same wallpaper set twice counts as two in use, so cleaning has to return both.
    west->SetAnyMaterial(Material(stripedWallpaper), FloorWallType::Wall);
    west->SetAnyMaterial(Material(stripedWallpaper), FloorWallType::Wall);
    west->LayoutConfig()->UpdateTrash(3);
    manager->ExitDecorationMode();
    EXPECT_EQ(InUse(stripedWallpaper), 2);

    west->CleanRoom();
    // The teddy stands on the table and not in the room directly, so this also shows that a
    // carrier gives back its load.
    for (const int id : {piece::table, piece::teddy, piece::window, stripedWallpaper}) {
        EXPECT_EQ(InUse(id), 0) << id;
    }
    EXPECT_EQ(InUse(plankFloor), 1) << "the other room's";
    EXPECT_EQ(west->LayoutConfig()->Read().trashOnFloor, 3);
}

} // namespace
} // namespace trovelle
