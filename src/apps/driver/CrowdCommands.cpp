#include "apps/driver/Command.hpp"
#include "game/house/compacts/CompactData.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/neighbourhood/roster/NeighborData.hpp"
#include "game/neighbourhood/roster/NeighborsManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/catalogue/PlaceableDecorationItemData.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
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

/// Places pieces of every kind, in turn, wherever they fit in the rooms of the zone.
int Furnish(int count) {
    const std::vector<Ref<Item>> templates = FurnitureTemplates();
    int placed = 0;
    for (const auto room : DecorationManager::Instance()->AllRooms()) {
        int misses = 0;
        for (size_t next = 0; placed < count && room->FurnitureLoaded() && misses < std::ssize(templates);
             ++next) {
            const Ref<Item> original = templates[next % templates.size()];
            const Ref<Item> item =
                room->CanSpawnPlaceable(*original) ? room->SpawnPlaceable(*original) : nullptr;
            misses = item ? 0 : misses + 1;
            if (item) {
                item->Deselect();
                ++placed;
            }
        }
    }
    return placed;
}

const Command furnish("furnish COUNT", [](Simulation& game, Arguments& words) {
    const int wanted = static_cast<int>(words.Number("a count"));
    const int placed = Furnish(wanted);
    game.Wait(1);
    if (placed < wanted) {
        fmt::print("only {} pieces fit\n", placed);
    }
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
