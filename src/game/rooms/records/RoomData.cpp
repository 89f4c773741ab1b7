/*
 * Describes a room's layout for reading and writing, and answers what can be asked of one: which
 * material a surface wears and how many copies of each decoration the room holds. Saving and
 * looking up a material share one choice of list by surface type. Tallies are counted afresh from
 * the lists at each call, so callers that ask often keep the result themselves.
 */
#include "game/rooms/records/RoomData.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/SavedRecord.hpp"

namespace trovelle {
namespace {

// The constness of the list follows that of the room, so the const lookup and the changing save
// can share this choice.
template <class Room>
auto& MaterialsOf(Room& room, FloorWallType type) {
    if (type == FloorWallType::Wall) {
        return room.wallIDs;
    }
    return type == FloorWallType::Floor ? room.floorIDs : room.shelvesIDs;
}

} // namespace

DESCRIBE(MaterialData) {
    type.Field("id", &MaterialData::id);
    type.Field("materialID", &MaterialData::materialID);
}

DESCRIBE(PlaceableData) {
    type.Field("id", &PlaceableData::id);
    type.Field("position", &PlaceableData::position);
    type.Field("stackedPosition", &PlaceableData::stackedPosition);
    type.Field("orientation", &PlaceableData::orientation);
    type.Field("hasLighting", &PlaceableData::hasLighting);
    type.Field("lightingPriority", &PlaceableData::lightingPriority);
    type.Field("lightDisable", &PlaceableData::lightDisable);
    type.Field("stackedPlaceables", &PlaceableData::stackedPlaceables);
}

DESCRIBE(RoomData) {
    type.Field("wallIDs", &RoomData::wallIDs);
    type.Field("floorIDs", &RoomData::floorIDs);
    type.Field("shelvesIDs", &RoomData::shelvesIDs);
    // Marked as a count: RoomLayoutConfig writes a layout again where its reading mended one that
    // was below nothing.
    type.Field("trashOnFloor", &RoomData::trashOnFloor).Count();
    type.Field("trashDate", &RoomData::trashDate);
    type.Field("placeables", &RoomData::placeables);
}

engine::DateTime RoomData::TrashDate() const {
    return engine::DateTime::Parse(trashDate).value_or(engine::DateTime::MinValue());
}

void RoomData::SetTrashDate(engine::DateTime date) {
    trashDate = date.ToString("O");
}

void RoomData::SaveMaterial(const std::string& surfaceId, int materialId, FloorWallType type) {
    auto& materials = MaterialsOf(*this, type);
    // A surface keeps one entry: saving 7 for a surface that wears 5 changes that entry in place
    // and adds none.
    const auto entry = std::ranges::find(materials, surfaceId, &MaterialData::id);
    if (entry == materials.end()) {
        materials.push_back({surfaceId, materialId});
    } else {
        entry->materialID = materialId;
    }
}

int RoomData::GetMaterial(const std::string& surfaceId, FloorWallType type) const {
    const auto& materials = MaterialsOf(*this, type);
    const auto entry = std::ranges::find(materials, surfaceId, &MaterialData::id);
    return entry == materials.end() ? 0 : entry->materialID;
}

void RoomData::ClearMaterials() {
    wallIDs.clear();
    floorIDs.clear();
    shelvesIDs.clear();
}

std::map<int, int> RoomData::Tally() const {
    std::map<int, int> counts = MaterialTally();
    for (const PlaceableData& placeable : placeables) {
        Count(placeable, counts);
    }
    return counts;
}

std::map<int, int> RoomData::MaterialTally() const {
    std::map<int, int> counts;
    for (const auto* materials : {&wallIDs, &floorIDs, &shelvesIDs}) {
        for (const MaterialData& material : *materials) {
            // Each surface counts as one copy: two walls and a floor that wear 7 give {7: 3}.
            ++counts[material.materialID];
        }
    }
    return counts;
}

// Goes one level down: a piece 5 that carries two of 8 adds {5: 1, 8: 2}.
void RoomData::Count(const PlaceableData& placeable, std::map<int, int>& counts) {
    ++counts[placeable.id];
    for (const PlaceableData& stacked : placeable.stackedPlaceables) {
        ++counts[stacked.id];
    }
}

void RoomData::ReadsTheRecordIn(const std::string& variable) {
    // A room without a variable has no record to check.
    if (!variable.empty()) {
        RecordReaders::Note(VariableKey(variable), &SavedRecord<RoomData>::Check);
    }
}

} // namespace trovelle
