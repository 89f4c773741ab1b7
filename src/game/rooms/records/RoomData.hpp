#pragma once

#include <map>

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"

namespace trovelle {

/// The owner id of the player.
inline const std::string playerOwnerId = "0";

/// The material that one surface of a room wears.
struct MaterialData {
    std::string id;
    int materialID = 0;

    DESCRIBED(MaterialData);
};

/// One item of a room's layout, with what stands on it.
struct PlaceableData {
    int id = 0;
    /// In the world, not in cells.
    Vec2 position{0};
    /// For a stacked item, its cell on the carrier.
    Vec2 stackedPosition{0};
    int orientation = 0;
    bool hasLighting = false;
    int lightingPriority = 0;
    bool lightDisable = false;
    std::vector<PlaceableData> stackedPlaceables;

    DESCRIBED(PlaceableData);
};

/// The saved layout of a room.
struct RoomData {
    std::vector<MaterialData> wallIDs;
    std::vector<MaterialData> floorIDs;
    std::vector<MaterialData> shelvesIDs;
    int trashOnFloor = 0;
    std::string trashDate;
    std::vector<PlaceableData> placeables;

    /// The minimum date when none was set.
    engine::DateTime TrashDate() const;
    void SetTrashDate(engine::DateTime date);

    void SaveMaterial(const std::string& surfaceId, int materialId, FloorWallType type);
    /// 0 when the surface has no entry.
    int GetMaterial(const std::string& surfaceId, FloorWallType type) const;
    void ClearMaterials();

    /// How many of each decoration it holds, materials included.
    std::map<int, int> Tally() const;
    /// Those of the materials alone.
    std::map<int, int> MaterialTally() const;
    /// Adds the piece and what is stacked on it.
    static void Count(const PlaceableData& placeable, std::map<int, int>& counts);

    /// The variable holds a room's record, a text that the room reads as such: a cloud copy or a tester's
    /// snapshot is judged by the same reader, so that one whose room could not be read is refused before
    /// anything is replaced, rather than kept and the room emptied at the next start.
    static void ReadsTheRecordIn(const std::string& variable);

    DESCRIBED(RoomData);
};

} // namespace trovelle
