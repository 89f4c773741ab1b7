/*
 * Loads a tile for each RoomTileType on Awake and answers in both directions. The way back finds a
 * type by comparing handles with the loaded tiles, so a state can be read only after
 * InitializeTiles has run.
 */
#include "game/rooms/grid/TileBaseManager.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/Tilemap.hpp"

namespace trovelle {

DESCRIBE(TileBaseManager, Component) {
    type.Field("tilesPath", &TileBaseManager::tilesPath);
}

void TileBaseManager::InitializeTiles() {
    for (const RoomTileType type : engine::EnumValues<RoomTileType>()) {
        // The carpet's tile goes by another name: by default Tiles/Tile_Rug, where Furniture gives
        // Tiles/Tile_Furniture.
        const std::string name = type == RoomTileType::Carpet ? "Rug" : engine::EnumName(type);
        tileBases[type] = engine::Assets::Require<engine::Tile>(tilesPath + "Tile_" + name);
    }
}

Ref<engine::Tile> TileBaseManager::GetTileBase(RoomTileType type) const {
    const auto found = tileBases.find(type);
    return found == tileBases.end() ? nullptr : found->second;
}

RoomTileType TileBaseManager::GetTileType(Ref<engine::Tile> tile) const {
    return LookForType(tile).value_or(RoomTileType::Empty);
}

std::optional<RoomTileType> TileBaseManager::LookForType(Ref<engine::Tile> tile) const {
    for (const auto& [type, known] : tileBases) {
        if (known == tile) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace trovelle
