#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(PlaceableDecorationItemPivotData, DataAsset) {
    type.Field("spawnableTags", &PlaceableDecorationItemPivotData::spawnableTags);
}

} // namespace trovelle
