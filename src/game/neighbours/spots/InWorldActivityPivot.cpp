/*
 * Labels the gathered spots with this place's zone and identifier, then registers them unless
 * dontAddPivot is set.
 */
#include "game/neighbours/spots/InWorldActivityPivot.hpp"

#include "engine/Describe.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"

namespace trovelle {

DESCRIBE(InWorldActivityPivot, WorldActivityPlacer) {
    type.Field("pivotData", &InWorldActivityPivot::pivotData);
    type.Field("identifier", &InWorldActivityPivot::identifier);
    type.Field("zoneType", &InWorldActivityPivot::zoneType);
    type.Field("dontAddPivot", &InWorldActivityPivot::dontAddPivot);
}

DESCRIBE(InWorldActivityPivotData, NActivityData) {}

void InWorldActivityPivot::Init() {
    GatherPivots();
    for (const auto& spot : pivots) {
        spot->zoneType = zoneType;
        spot->identifier = identifier;
        // Data set on a spot itself wins, while its zone and identifier are overwritten above.
        if (!spot->pivotData) {
            spot->pivotData = pivotData;
        }
    }
    // Comes last, so that spots are labelled when the manager gets them; without registration they
    // still stay in pivots for GetFreePivot.
    if (!dontAddPivot) {
        ActivityBasePlacer::Init();
    }
}

} // namespace trovelle
