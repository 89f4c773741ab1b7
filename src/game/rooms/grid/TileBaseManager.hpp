#pragma once

#include <map>
#include <optional>

#include "game/Common.hpp"
#include "game/rooms/grid/RoomTileType.hpp"

namespace engine {
class Tile;
} // namespace engine

namespace trovelle {

/// Supplies the tile that stands for each state of a cell.
class TileBaseManager : public Component {
public:
    Ref<engine::Tile> GetTileBase(RoomTileType type) const;
    /// Empty for a tile that is not one of ours.
    RoomTileType GetTileType(Ref<engine::Tile> tile) const;
    std::optional<RoomTileType> LookForType(Ref<engine::Tile> tile) const;

private:
    int WakeOrder() const override { return -50; }
    void Awake() override { InitializeTiles(); }
    void InitializeTiles();

    std::string tilesPath = "Tiles/";
    std::map<RoomTileType, Ref<engine::Tile>> tileBases;

    DESCRIBED(TileBaseManager);
};

} // namespace trovelle
