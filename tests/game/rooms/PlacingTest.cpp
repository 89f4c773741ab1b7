/*
 * Places, drags, turns and stores furniture in the rooms of the House fixture and checks the
 * result where it shows: in the tilemaps, the item's area, its saved data and its drawing order.
 * Items are put down directly or carried by a simulated finger, whose path goes through the same
 * selection and dropping as a player's. The floor and wall tilemaps hold what is taken, so many
 * tests first fill or block cells and then look at where a piece ends up. Wall cells are tracked
 * apart from the floor.
 */
#include "engine/input/EventSystem.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/rooms/House.hpp"
#include "game/rooms/grid/Spiral.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/FurnitureCanvas.hpp"
#include "game/rooms/items/FurnitureSlice.hpp"

namespace trovelle {
namespace {

using namespace support;
using Orientation = Item::Orientation;
using Placing = House;

TEST(Spiral, WindsOutwardsWithinItsBounds) {
    // One step right, one up, two left, then down: the turn is counterclockwise and the limit of 7
    // cuts it short.
    const std::vector<Vec3i> start{{0, 0, 0},  {1, 0, 0},  {1, 1, 0},  {0, 1, 0},
                                   {-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0}};
    EXPECT_EQ(SpiralSearch({}, Footprint({-5, -5, 0}, {11, 11}), 7), start);
    // With no limit given, the search ends once its bounds are used up, here after one cell.
    EXPECT_EQ(SpiralSearch({}, Footprint({}, {1, 1})).size(), 1u);
}

TEST_F(Placing, ACarpetSlidesUnderFurnitureButNotUnderAnotherCarpet) {
    const auto table = Put(piece::table, {1, 1});
    const auto rug = Put(piece::rug, {5, 5});
    // The rug covers 0 to 2 both ways and the table 1 to 2, so they share four cells.
    Drag(rug, Middle(west, {0, 0}));
    const Occupancy floor(west->MainTileMap());
    EXPECT_EQ(floor.At({1, 1, 0}), RoomTileType::Combined);
    // This second rug would start on (2, 2), which the first already covers.
    EXPECT_FALSE(Put(piece::rug, {2, 2}));
    // Only the table's share of the cell is given up, so it goes back to Carpet and not to
    // Available. The Occupancy made earlier sees this, as it reads the live tilemap.
    table->StorePlaceable(false);
    EXPECT_EQ(floor.At({1, 1, 0}), RoomTileType::Carpet);
}

// A character stands on whatever floor is free, a carpet's too; lifting it must free its cells and no others.
TEST_F(Placing, SomeoneGivesBackTheCellsThatTheyTookAndNoOthers) {
    Put(piece::rug, {0, 0});
    Put(piece::chair, {4, 1});
    const Occupancy floor(west->MainTileMap());
    // Asks for x 2 to 4 in row 1: a carpet cell, a bare one and the chair's. The chair's is left
    // out of the claim, so releasing can't free it.
    CellClaim claim = west->TakeArea(Footprint({2, 1, 0}, {3, 1}), PlaceableType::Floor);
    EXPECT_EQ(claim.cells, (std::vector<Vec3i>{{2, 1, 0}, {3, 1, 0}}));
    EXPECT_EQ(floor.At({2, 1, 0}), RoomTileType::Combined);
    claim.Release();
    // Releasing twice must do no more than releasing once.
    claim.Release();
    EXPECT_EQ(floor.At({2, 1, 0}), RoomTileType::Carpet);
    EXPECT_EQ(floor.At({3, 1, 0}), RoomTileType::Available);
    EXPECT_EQ(floor.At({4, 1, 0}), RoomTileType::Furniture);
}

TEST_F(Placing, QuickPlacementFillsEveryCellAndThenRefuses) {
    // A chair takes one cell, so 64 of them fill the 8 x 8 floor of the west room.
    for (const auto& [room, id, fit] :
         {std::tuple(west, piece::chair, 64), {plot, piece::chair, 16}, {east, 1012, 48}}) {
        manager->SetCurrentRoom(room);
        int placed = 0;
        // Placement gives back nothing once no spot is left, which ends the loop.
        while (manager->QuickPlaceFurnitureInHouse(Item::TemplateOf(id))) {
            ++placed;
        }
        EXPECT_EQ(placed, fit) << room->Name();
    }
}

// A full wall is full, however much floor is left under it.
TEST_F(Placing, AWallFillsUpOnItsOwnCells) {
    manager->SetCurrentRoom(west);
    EXPECT_FALSE(west->IsRoomFull(PlaceableType::Wall));
    // The 2 x 2 windows go first and the 1 x 1 wreaths then fill the single cells that no window
    // fits.
    for (const int id : {piece::window, piece::wreath}) {
        while (manager->QuickPlaceFurnitureInHouse(Item::TemplateOf(id))) {
        }
    }
    EXPECT_TRUE(west->IsRoomFull(PlaceableType::Wall));
    EXPECT_FALSE(west->IsRoomFull(PlaceableType::Floor));
    EXPECT_FALSE(west->CanSpawnPlaceable(*Item::TemplateOf(piece::wreath)));
    EXPECT_TRUE(west->CanSpawnPlaceable(*Item::TemplateOf(piece::chair)));
}

/// A cell of the wall whose neighbour along x is beyond it.
Vec3i WallEnd(Ref<engine::Tilemap> wall) {
    const auto cells = wall->CellBounds().Cells();
    const auto end = std::ranges::find_if(
        cells, [&](Vec3i cell) { return wall->HasTile(cell) && !wall->HasTile(cell + Vec3i(1, 0, 0)); });
    // A wall without such an end gives cell 0, so callers check that the cell has a tile.
    return end == cells.end() ? Vec3i(0) : *end;
}

// Taking and freeing wall cells never adds to the wall: what lies beyond it stays outside the room.
TEST_F(Placing, AWallItemTakesOnlyTheWallsOwnCells) {
    const auto wall = west->WallTilemap();
    const Vec3i corner = WallEnd(wall);
    ASSERT_TRUE(wall->HasTile(corner));
    const Vec3i beyond = corner + Vec3i(1, 0, 0);
    // Two cells are asked for, but the second lies beyond the wall, so one is taken.
    CellClaim claim = west->TakeArea(Footprint(corner, {2, 1}), PlaceableType::Wall);
    EXPECT_EQ(claim.cells, std::vector<Vec3i>{corner});
    EXPECT_FALSE(wall->HasTile(beyond));
    // Clearing reaches past the end as well, and must not paint a tile there.
    west->ClearArea(Footprint(corner, {2, 1}), PlaceableType::Wall);
    EXPECT_FALSE(wall->HasTile(beyond));
    EXPECT_EQ(Occupancy(wall).At(corner), RoomTileType::Available);
}

// What fits of a wall item lights up as far as the wall goes; another item in its way turns it all red.
TEST_F(Placing, AWallItemLightsItsCellsUpToTheEndOfTheWall) {
    const auto wall = west->WallTilemap();
    const Vec3i end = WallEnd(wall);
    const Vec3i step(1, 0, 0);
    // The average of two opposite corners gives the point at the middle of a wall cell.
    const auto middle = [&](Vec3i cell) {
        return Vec2(west->CornerOf(cell, PlaceableType::Wall) +
                    west->CornerOf(cell + Vec3i(1, 1, 0), PlaceableType::Wall)) /
               2.0f;
    };
    const auto selection = west->GetNode().Find("Selection")->GetComponent<engine::Tilemap>();
    const Occupancy lit(selection);
    // Following moves this box to the cell under the point, so its origin is an output as well.
    CellBox area = Footprint({}, {2, 1});

    // The second cell hangs past the end: the item can't go here, but the cell on the wall is
    // still lit as good.
    EXPECT_FALSE(west->FollowPlaceable(area, middle(end), PlaceableType::Wall));
    ASSERT_EQ(area.origin, end);
    EXPECT_EQ(lit.At(end), RoomTileType::HighlightStackableGood);
    EXPECT_FALSE(selection->HasTile(end + step));

    // One cell back, both halves are on the wall and the spot is accepted.
    EXPECT_TRUE(west->FollowPlaceable(area, middle(end - step), PlaceableType::Wall));
    EXPECT_EQ(lit.At(end - step), RoomTileType::HighlightStackableGood);
    EXPECT_EQ(lit.At(end), RoomTileType::HighlightStackableGood);

    // With the end taken, the free cell beside it turns red too, since the item is judged as a
    // whole.
    west->TakeArea(Footprint(end, {1, 1}), PlaceableType::Wall);
    EXPECT_FALSE(west->FollowPlaceable(area, middle(end - step), PlaceableType::Wall));
    EXPECT_EQ(lit.At(end - step), RoomTileType::HighlightBad);
    EXPECT_EQ(lit.At(end), RoomTileType::HighlightBad);
}

// While a piece hangs from the finger its buttons do nothing; once it is down, Cancel lets it go.
TEST_F(Placing, ThePiecesButtonsWaitUntilItIsDown) {
    const auto sofa = Put(piece::sofa, {2, 2});
    // Inactive nodes are searched too, so the canvas is found whether or not it is showing.
    const auto canvas = sofa->GetComponentInChildren<FurnitureCanvas>(engine::Inactive::Include);
    // Leaves the finger down, so the piece is still being dragged when the buttons are pressed.
    Carry(sofa, Middle(west, {4, 4}));
    for (const auto press : {&FurnitureCanvas::PressAcceptButton, &FurnitureCanvas::PressStoreButton,
                             &FurnitureCanvas::PressRotateButton, &FurnitureCanvas::PressCancelButton}) {
        (*canvas.*press)();
    }
    EXPECT_TRUE(sofa->IsDragging());
    EXPECT_EQ(manager->SelectedPlaceable(), sofa);
    Release();
    RunFrames();
    // A rotation that got through would show here, and a store in the count below.
    EXPECT_EQ(sofa->CurrentOrientation(), Orientation::Front);
    EXPECT_EQ(InUse(piece::sofa), 1);
    canvas->PressCancelButton();
    EXPECT_FALSE(manager->SelectedPlaceable());
}

TEST_F(Placing, APieceTurnsToFitTheOnlyGap) {
    // Blocks the whole floor and then opens a strip of 3 x 1. The sofa is 1 x 3, so it fits only
    // when turned.
    west->ForceSetTilesBlockType(Footprint({}, {8, 8}), RoomTileType::Empty, false);
    west->ForceSetTilesBlockType(Footprint({2, 4, 0}, {3, 1}), RoomTileType::Available, false);
    const auto sofa = manager->QuickPlaceFurnitureInHouse(Item::TemplateOf(piece::sofa));
    EXPECT_EQ(sofa->ItemArea(), Footprint({2, 4, 0}, {3, 1}));
    // Turning on would need three cells along y, and the strip has one, so the call changes
    // nothing.
    sofa->Rotate();
    EXPECT_EQ(sofa->CurrentOrientation(), Orientation::Left) << "there is no space to turn";
}

TEST_F(Placing, FourTurnsShowBothViewsBothWays) {
    const auto sofa = Put(piece::sofa, {2, 2});
    // Each row is the state after one more turn: the front view shown, the sign of the x scale and
    // the width along x. The fourth is the starting state again.
    for (const auto& [front, mirror, width] :
         {std::tuple(true, -1, 3), {false, 1, 1}, {false, -1, 3}, {true, 1, 1}}) {
        sofa->Rotate();
        EXPECT_EQ(sofa->FrontContainer()->ActiveSelf(), front);
        EXPECT_EQ(sofa->GetNode().WorldScale().x, mirror);
        EXPECT_EQ(sofa->ItemArea().size.x, width);
        EXPECT_EQ(sofa->Pivots().front()->IsFront(), front);
    }
}

TEST_F(Placing, ADropLandsOnTheNearestFreeCellOrWhereItWasLastValid) {
    Put(piece::table, {4, 4});
    const auto chair = Put(piece::chair, {0, 7});
    Drag(chair, Middle(west, {4, 4}));
    // The table holds (4, 4) to (5, 5). Winding out from (4, 4) as the spiral above does, the
    // first four cells are the table's and the fifth, (3, 5), is free.
    EXPECT_EQ(chair->ItemArea().origin, Vec3i(3, 5, 0));

    Carry(chair, Middle(east, {1, 2}));
    // Moves on from a valid cell to a point where the chair can't stand, so the drop falls back to
    // (1, 2) in the east room.
    MoveTo(OnScreen({11, -4.5f}));
    Release();
    EXPECT_EQ(chair->CurrentRoom(), east);
    EXPECT_EQ(chair->ItemArea().origin, Vec3i(1, 2, 0));
    // The cell left behind must hold the same tile as a free cell of the other room.
    EXPECT_TRUE(west->MainTileMap()->GetTile({3, 5, 0}) == east->MainTileMap()->GetTile({0, 0, 0}));
}

TEST_F(Placing, AWallItemMirrorsOnTheLeftWall) {
    const auto window = Put(piece::window, {9, 2});
    // The small offset moves the aim off the corner, which neighbouring cells share, and into the
    // cell.
    Drag(window, Vec2(west->CornerOf({3, 8, 0}, PlaceableType::Wall)) + Vec2(0.2f, 0.4f));
    EXPECT_EQ(window->ItemArea().origin, Vec3i(3, 8, 0));
    // The turn is part of the saved data as well as of the mirrored scale.
    EXPECT_EQ(window->DataToSave()->orientation, 2);
    EXPECT_LT(window->GetNode().WorldScale().x, 0);
}

TEST_F(Placing, ALoadTravelsTurnsAndIsStoredWithItsCarrier) {
    const auto counter = Put(piece::counter, {2, 2});
    const auto teddy = Put(piece::teddy, {6, 0});
    // The target is a cell of the counter's own stacking grid, not of the room's.
    Drag(teddy, counter->StackManager()->CornerOf({0, 1, 0}) + Vec2(0, 0.25f));
    ASSERT_TRUE(teddy->IsStacked());

    counter->Rotate();
    // The teddy was never turned itself; it follows its carrier.
    EXPECT_EQ(teddy->CurrentOrientation(), Orientation::Left);
    Put(piece::sofa, {6, 4});
    RunSeconds(0.5);
    Press(OnScreen(Middle(west, {2, 2})));
    // The sofa covers (6, 4) to (6, 6), so the aim at (6, 5) is taken and the counter has to land
    // beside it with its load.
    MoveTo(OnScreen(Middle(west, {6, 5}) - Vec2(manager->CellOffsetPos())), 3);
    Release();
    EXPECT_NE(counter->ItemArea().origin, Vec3i(2, 2, 0));
    ASSERT_EQ(counter->DataToSave()->stackedPlaceables.size(), 1u) << "after a drop beside the aim";

    counter->StorePlaceable(true);
    RunFrames();
    // Storing the carrier destroys the teddy as well, and a reference to a destroyed object tests
    // false.
    EXPECT_FALSE(teddy);
    EXPECT_EQ(InUse(piece::teddy), 0);
}

TEST_F(Placing, ATapPicksWhatStandsOnATableBeforeTheTable) {
    const auto table = Put(piece::table, {2, 2});
    const auto teddy = PutOn(table, piece::teddy, {1, 0});
    // Checks the hit test by itself first, so that a wrong pick can be told from a failed
    // selection.
    EXPECT_EQ(engine::EventSystem::NodeAt(GripOf(teddy)), &teddy->GetNode());
    Tap(GripOf(teddy));
    EXPECT_EQ(manager->SelectedPlaceable(), teddy);
}

TEST_F(Placing, LockedItemsIgnoreTheFinger) {
    const auto chair = Put(piece::chair, {2, 2});
    // Tries a real drag each time and tells whether the chair is still in its cell.
    const auto stays = [&] {
        Drag(chair, Middle(west, {5, 5}));
        return chair->ItemArea().origin == Vec3i(2, 2, 0);
    };
    chair->Pivots().front()->TakePivot({}, Node::Create("Sitter"), true);
    EXPECT_TRUE(stays()) << "someone sits on it";
    // Each lock is lifted before the next is set, so that one alone holds the chair.
    chair->Pivots().front()->FreePivot();
    west->UpdateOwner(AceptableMask::Owner, "3");
    EXPECT_TRUE(stays()) << "it is a neighbour's";
    west->UpdateOwner(AceptableMask::Owner, playerOwnerId);
    manager->ExitDecorationMode();
    EXPECT_TRUE(stays()) << "edit mode is off";
    manager->BeginDecorating();
    // With all locks gone the same drag works, which shows that the locks were what stopped it
    // before.
    EXPECT_FALSE(stays());
}

TEST_F(Placing, OnlyEightLampsShineAndTheWeakestGivesWay) {
    std::vector<Ref<Item>> lamps;
    for (int index = 0; index < 9; ++index) {
        // Eight lamps fill row 0 and the ninth goes to (0, 1), after the eight places are used.
        lamps.push_back(Put(piece::lamp, {index % 8, index / 8}));
    }
    EXPECT_FALSE(lamps[8]->IsLit());
    // All eight places are in use, this lamp's among them. Were it counted as a rival, it would go
    // dark on turning.
    lamps[3]->Rotate();
    EXPECT_TRUE(lamps[3]->IsLit()) << "it does not count against itself";

    // Priority 3 beats the small lamps' 1, so the first of them gives up its place and the change
    // is saved with it.
    const auto big = Put(piece::bigLamp, {4, 4});
    EXPECT_TRUE(big->IsLit());
    EXPECT_TRUE(lamps[0]->DataToSave()->lightDisable);
    // The freed place goes to one of the dark lamps, so eight of the nine small ones shine.
    big->StorePlaceable(false);
    EXPECT_EQ(std::ranges::count_if(lamps, [](auto lamp) { return lamp->IsLit(); }), 8);
}

// Whoever stands in a neighbouring cell shares two columns of the screen with it. In each, the nearer wins.
TEST_F(Placing, SomeoneBesideAPieceIsDrawnOnTheRightSideOfItAndOfItsLoad) {
    for (const int id : {piece::sofa, piece::table, piece::counter, 1004}) {
        for (int orientation = 0; orientation < 4; ++orientation) {
            const auto item = Put(id, {2, 2}, orientation);
            if (item->StackManager()) {
                // The load's slices are then among the item's children and are checked by the same
                // loop.
                PutOn(item, piece::teddy, {0, 1});
            }
            const CellBox area = item->ItemArea();
            // The box is the item's area grown by one cell on each side. An unturned sofa covers x
            // 2 and y 2 to 4, so the cells run from (1, 1) to (3, 5), and its own are skipped
            // below.
            for (const Vec3i cell : Footprint({1, 1, 0}, Vec2i(area.size) + 2).Cells()) {
                for (const auto slice : item->GetComponentsInChildren<FurnitureSlice>()) {
                    const float x = slice->GetNode().LocalToWorld({slice->Middle(), 0, 0}).x;
                    // Slices in other columns of the screen can't overlap the cell, so their order
                    // is left unchecked.
                    if (!area.Contains(cell) && std::abs(x - Middle(west, cell).x) < FurnitureSlice::width) {
                        // Lower x or y is nearer to the viewer.
                        const bool isInFront = cell.x < area.origin.x || cell.y < area.origin.y;
                        // In front, the order must be strictly higher; behind, an equal one
                        // passes.
                        EXPECT_EQ(west->SortingOrderOf(cell) > slice->SortingOrder(), isInFront)
                            << slice->DebugName() << " turned " << orientation << " from " << cell.x
                            << cell.y;
                    }
                }
            }
            // Frees the cells, since the next turn is put down at the same place.
            item->StorePlaceable(false);
        }
    }
}

} // namespace
} // namespace trovelle
