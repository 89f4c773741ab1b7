#include "apps/driver/Command.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

#include <fmt/format.h>

// Commands that crowd the zone, so that the cost of a frame can be measured with a long-played house.
namespace driver {
namespace {

using namespace trovelle;
using Item = PlaceableDecorationItemController;

std::vector<Ref<Item>> FurnitureTemplates() {
    std::vector<Ref<Item>> templates;
    for (const auto& piece : DecorationItemsDatabase::GetAllItemsOfType<PlaceableDecorationItemData>()) {
        if (const Ref<Item> original = Item::TemplateOf(piece->ID())) {
            templates.push_back(original);
        }
    }
    return templates;
}

int Area(const Ref<Item>& piece) {
    const Vec2i size = piece->ItemData()->ItemSize();
    return size.x * size.y;
}

bool Spawn(EditableRoom& room, const Item& original) {
    const Ref<Item> item = room.CanSpawnPlaceable(original) ? room.SpawnPlaceable(original) : nullptr;
    if (item) {
        item->Deselect();
    }
    return bool(item);
}

/// Places one piece of every kind where it fits on the floor and walls of a room, and then fills the room
/// with pieces in turn, smallest first, as a player who wants many would.
int FurnishFloorAndWalls(EditableRoom& room, std::vector<Ref<Item>> templates, int count, bool everyKind) {
    int placed = 0;
    for (const Ref<Item>& original : templates) {
        placed += everyKind && placed < count && room.FurnitureLoaded() && Spawn(room, *original) ? 1 : 0;
    }
    std::ranges::stable_sort(templates, {}, Area);
    int misses = 0;
    for (size_t next = 0; placed < count && room.FurnitureLoaded() && misses < std::ssize(templates);
         ++next) {
        const bool spawned = Spawn(room, *templates[next % templates.size()]);
        misses = spawned ? 0 : misses + 1;
        placed += spawned ? 1 : 0;
    }
    return placed;
}

/// Puts one piece on the first free cell of a carrier's top, as a player's drop would.
bool StackOn(EditableRoom& room, StackManager& surface, const Item& original) {
    const Vec2i size = original.ItemData()->ItemSize();
    for (const Vec3i cell : surface.MainTilemap()->CellBounds().Cells()) {
        if (surface.CanTakeArea(Footprint(cell, size))) {
            room.CreateItem(original.ItemData()->ID())->StackPlace(&surface, cell);
            return true;
        }
    }
    return false;
}

/// Then stacks the small pieces, in turn, on the tops of those that carry things.
int FurnishTops(EditableRoom& room, const std::vector<Ref<Item>>& templates, int count) {
    std::vector<Ref<Item>> stackable;
    std::ranges::copy_if(templates, std::back_inserter(stackable),
                         [](const auto& piece) { return piece->IsStackable(); });
    int placed = 0;
    for (const auto carrier : room.GetComponentsInChildren<Item>()) {
        const Ref<StackManager> surface = carrier->StackManager();
        int misses = 0;
        for (size_t next = 0;
             surface && carrier->Placed() && placed < count && misses < std::ssize(stackable); ++next) {
            const bool stacked = StackOn(room, *surface, *stackable[next % stackable.size()]);
            misses = stacked ? 0 : misses + 1;
            placed += stacked ? 1 : 0;
        }
    }
    return placed;
}

/// Fills the rooms of the zone in turn, their floors and walls first and then the tops of their pieces.
int Furnish(int count) {
    const std::vector<Ref<Item>> templates = FurnitureTemplates();
    int placed = 0;
    const auto home = DecorationManager::Instance()->PlayerRoom();
    for (const auto room : DecorationManager::Instance()->AllRooms()) {
        placed += FurnishFloorAndWalls(*room, templates, count - placed, room == home);
    }
    for (const auto room : DecorationManager::Instance()->AllRooms()) {
        placed += room->FurnitureLoaded() ? FurnishTops(*room, templates, count - placed) : 0;
    }
    return placed;
}

const Command furnish("furnish COUNT", [](Simulation& game, Arguments& words) {
    const int wanted = static_cast<int>(words.Number("a count"));
    const int placed = Furnish(wanted);
    game.Wait(1);
    fmt::print("{} {} pieces {}\n", placed < wanted ? "only" : "all", placed,
               placed < wanted ? "fit" : "placed");
});

const Command populate("populate", [](Simulation& game, Arguments&) {
    const auto compacts = MirelGameManager::CompactZonesManager();
    for (const auto& neighbor : MirelGameManager::NeighborsManager()->NeighborsInfoDatas()) {
        neighbor->ForceAppear = true;
        if (const auto compact = compacts->GetCompactDataByNeighborID(neighbor->ID())) {
            compact->SaveDataStatus().hasBeenSeen = true;
        }
    }
    game.Wait(1);
});

} // namespace
} // namespace driver
