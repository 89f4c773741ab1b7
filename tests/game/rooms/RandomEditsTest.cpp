/*
 * Drives a long, seeded run of random edits on a house and, after each one, holds the scene
 * against the records. Edit draws one kind of action by weight and hands it to a helper, then
 * deselects and lets frames pass. The two checks that follow recount the items and rebuild the
 * expected tile maps from the scene itself, so bookkeeping that drifts is caught at the edit that
 * caused it. At intervals the house is restarted, killed or partly cleaned, and a restart must
 * bring back an identical snapshot.
 */
#include "engine/base/Random.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/rooms/House.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/records/FurnitureInUseDataBase.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"

namespace trovelle {
namespace {

using namespace support;
using Counts = std::map<int, int>;

// Inactive items are included, so an item that happens to be hidden during a check still counts as
// standing.
std::vector<Ref<Item>> AllItems() {
    return engine::FindAllInScene<Item>(engine::Inactive::Include);
}

/// Checks a map against the footprints of the items that should be on it.
void ExpectCellsMatch(Ref<engine::Tilemap> map,
                      const std::vector<std::pair<CellBox, PlaceableType>>& footprints) {
    // The first pass goes from items to map. The second visits only cells within the map's bounds,
    // so without this one an item hanging over the edge would go unnoticed.
    for (const auto& [area, type] : footprints) {
        for (const Vec3i cell : area.Cells()) {
            ASSERT_TRUE(map->HasTile(cell)) << "an item reaches outside " << map->DebugName();
        }
    }
    for (const Vec3i cell : map->CellBounds().Cells()) {
        int carpets = 0;
        int others = 0;
        for (const auto& [area, type] : footprints) {
            (type == PlaceableType::Carpet ? carpets : others) += area.Contains(cell) ? 1 : 0;
        }
        // A carpet may share its cell with one other item, which is why the two are tallied apart:
        // a carpet under a table gives max(1, 1) = 1 and passes, two tables give 2 and fail.
        ASSERT_LE(std::max(carpets, others), 1) << "two items share a cell of " << map->DebugName();
        const RoomTileType bare = carpets ? RoomTileType::Carpet : RoomTileType::Available;
        const RoomTileType covered = carpets ? RoomTileType::Combined : RoomTileType::Furniture;
        // The bounds may span cells that have no tile, and those are skipped.
        if (map->HasTile(cell)) {
            ASSERT_EQ(Occupancy(map).At(cell), others ? covered : bare)
                << map->DebugName() << " at " << cell.x << ", " << cell.y;
        }
    }
}

/// Edits the house at random, by touch wherever the player would.
class RandomEdits : public House {
protected:
    void Edit() {
        // The thresholds are cumulative. Of 100 draws, 22 add, 33 drag, 12 stack, 13 rotate, 11
        // store, 5 cover a surface and 4 interrupt a carry. An empty house adds whatever the draw,
        // since the actions on an item need one to pick.
        const int dice = random.Next(100);
        const auto items = AllItems();
        if (dice < 22 || items.empty()) {
            AddItem(items.size());
        } else if (dice < 55) {
            Drag(Pick(items), SomePoint());
        } else if (dice < 67) {
            StackSomething(items);
        } else if (dice < 80) {
            Pick(items)->Rotate();
        } else if (dice < 91) {
            Pick(items)->StorePlaceable(true);
        } else if (dice < 96) {
            CoverSomething();
        } else {
            Interrupt(Pick(items));
        }
        manager->DeselectCurrentPlaceable();
        RunFrames();
    }

    /// Where everything is and how it looks, by the scene rather than by the records.
    static std::multiset<std::string> Snapshot() {
        RunSeconds(0.3);
        // A multiset keeps identical copies apart and makes the comparison independent of the
        // order in which the scene lists its items.
        std::multiset<std::string> lines;
        for (const auto item : AllItems()) {
            // Positions are compared in fiftieths of a unit. The small nudge moves values off the
            // rounding tie: 0.25 gives 12.5, which becomes 12.51 and rounds to 13 even if a reload
            // changes its last digits.
            const Vec2i position(glm::round(Vec2(item->GetNode().Position()) * 50.0f + 0.01f));
            lines.insert(fmt::format("{} at {} {} facing {} {}", item->Name(), position.x, position.y,
                                     item->FrontContainer()->ActiveSelf(), item->GetNode().WorldScale().x));
        }
        for (const auto surface : engine::FindAllInScene<EditableWallFloor>()) {
            lines.insert(fmt::format("{} wears {}", surface->DebugName(), surface->CurrenWallpaperID()));
        }
        return lines;
    }

    void ExpectCountsMatch() const {
        Counts standing;
        for (const auto item : AllItems()) {
            ++standing[item->ItemData()->ID()];
        }
        for (const auto surface : engine::FindAllInScene<EditableWallFloor>()) {
            // A wall that was never papered shows its plaster, which is nobody's.
            const RoomData layout = surface->Room()->LayoutConfig()->Read();
            if (layout.GetMaterial(surface->ID(), surface->EditableType()) != 0) {
                ++standing[surface->CurrenWallpaperID()];
            }
        }
        const FurnitureInUseDataBase inUse = manager->ItemsInUse();
        // The loop covers the whole catalogue rather than the items found, so a record of
        // something that stands nowhere fails too: the map yields 0 for an id it has not seen.
        for (const auto item : DecorationItemsDatabase::GetAllItems()) {
            ASSERT_EQ(inUse.GetUsedAmount(item->ID()), standing[item->ID()]) << item->DataName();
        }
    }

    // Carpets and floor items share a room's main map, wall items have their own, and each surface
    // that carries things is checked against its own map.
    void ExpectOccupancyMatches() const {
        for (const auto room : manager->AllRooms()) {
            std::vector<std::pair<CellBox, PlaceableType>> floor;
            std::vector<std::pair<CellBox, PlaceableType>> walls;
            for (const auto item : room->PlaceablesInRoom()) {
                const PlaceableType type = item->PlaceableType();
                // The cell is worked out from where the item stands in the scene, so an item whose
                // picture and record have parted is found out.
                const CellBox area =
                    Footprint(room->CellAt(item->GetNode().Position(), type), item->ItemArea().size);
                (type == PlaceableType::Wall ? walls : floor).emplace_back(area, type);
            }
            ExpectCellsMatch(room->MainTileMap(), floor);
            ExpectCellsMatch(room->WallTilemap(), walls);
        }
        for (const auto surface : engine::FindAllInScene<StackManager>()) {
            std::vector<std::pair<CellBox, PlaceableType>> load;
            for (const auto item : surface->GetComponentsInChildren<Item>()) {
                // Stacked items are entered as floor items whatever their type, which lets no two
                // of them share a cell.
                load.emplace_back(item->ItemArea(), PlaceableType::Floor);
            }
            ExpectCellsMatch(surface->MainTilemap(), load);
        }
    }

    // With a fixed seed the draws repeat from run to run, so an edit number in a failure trace can
    // be reached again. Adding or removing a draw anywhere changes the rest of the sequence.
    engine::RandomGenerator random{2026};

private:
    // The list must not be empty, because there is no valid index to draw for it.
    template <class T>
    T Pick(const std::vector<T>& list) {
        return list[random.Next(static_cast<int>(list.size()))];
    }

    Vec2 SomePoint() { return {random.Range(-9.5f, 9.5f), random.Range(-3.0f, 6.0f)}; }

    // The id is drawn before the house is found to be crowded, so the draw is spent even when
    // nothing is added. From 70 items on, additions do nothing.
    void AddItem(size_t itemCount) {
        constexpr size_t crowded = 70;
        // Half come from a short list, so that there are many copies, carriers and things to stack.
        const int id =
            random.Next(2) == 0
                ? Pick<int>({piece::teddy, piece::teddy, piece::table, piece::counter, piece::lamp})
                : Pick(DecorationItemsDatabase::GetAllItemsOfType<PlaceableDecorationItemData>())->ID();
        if (itemCount < crowded) {
            manager->SetCurrentRoom(Pick(manager->AllRooms()));
            manager->QuickPlaceFurnitureInHouse(Item::TemplateOf(id));
        }
    }

    // Takes the list by value because it strikes out what cannot be stacked, while the caller's
    // list stays whole.
    void StackSomething(std::vector<Ref<Item>> items) {
        const auto surfaces = engine::FindAllInScene<StackManager>();
        std::erase_if(items, [](auto item) { return !item->IsStackable(); });
        if (!items.empty() && !surfaces.empty()) {
            const Vec3i cell(random.Next(2), random.Next(2), 0);
            const Vec2 target = Pick(surfaces)->CornerOf(cell) + Vec2(0, 0.25f);
            Drag(Pick(items), target);
        }
    }

    void CoverSomething() {
        const auto material = Pick(DecorationItemsDatabase::GetAllItemsOfType<MaterialDecorationItemData>());
        Pick(Pick(manager->RoomsInHouse())->Surfaces(material->MaterialType()))->SetWallpaper(material, true);
    }

    // The mode ends while the item is still held, and the release comes after it. Decorating then
    // begins again, so that the next edit finds the house in the mode it expects.
    void Interrupt(Ref<Item> item) {
        Carry(item, SomePoint());
        manager->ExitDecorationMode();
        Release();
        manager->BeginDecorating();
    }
};

TEST_F(RandomEdits, KeepCountsAndCellsTrueOverRestarts) {
    constexpr int edits = 3000;
    int mostStacked = 0;
    for (int edit = 1; edit <= edits; ++edit) {
        SCOPED_TRACE(edit);
        Edit();
        // The first matching branch wins: edit 1700 is divisible by both 100 and 170 and restarts.
        // The cleaning falls on edits 1333 and 2666.
        if (edit % 100 == 0) {
            const auto before = Snapshot();
            Restart();
            ASSERT_EQ(Snapshot(), before);
        } else if (edit % 170 == 0) {
            // What stood before a kill is not compared with what comes back. The checks below just
            // require that scene and records agree.
            Kill();
        } else if (edit % 1333 == 0) {
            east->CleanRoom();
            RunFrames();
        }
        ExpectCountsMatch();
        ExpectOccupancyMatches();
        // A failed ASSERT leaves only the helper it stands in, so the run has to be stopped here,
        // at the first bad edit.
        ASSERT_FALSE(HasFailure());
        mostStacked = std::max<int>(
            mostStacked, std::ranges::count_if(AllItems(), [](auto item) { return item->IsStacked(); }));
    }
    // Guards the test itself, since with nothing stacked the checks on surfaces would pass over
    // empty loads.
    EXPECT_GE(mostStacked, 5) << "the run hardly stacks anything";
}

} // namespace
} // namespace trovelle
