#pragma once

#include "game/narrative/catalogue/NActivityData.hpp"
#include "game/neighbours/spots/ActivityZoneType.hpp"
#include "game/neighbours/spots/WorldActivityPlacer.hpp"

namespace trovelle {

class PlaceableDecorationItemPivotData;

/// A place in the town that behaviours find by its owner, its zone or its identifier.
class InWorldActivityPivot : public WorldActivityPlacer {
public:
    void Init() override;
    ActivityZoneType ZoneType() const { return zoneType; }

private:
    /// For the spots that have none of their own.
    Ref<PlaceableDecorationItemPivotData> pivotData;
    std::string identifier;
    ActivityZoneType zoneType = ActivityZoneType::None;
    /// No behaviour finds it, though a character can still be put there.
    bool dontAddPivot = false;

    DESCRIBED(InWorldActivityPivot);
};

/// An activity that is a place for characters to be.
class InWorldActivityPivotData : public NActivityData {
public:
    NActivityType Type() const override { return NActivityType::WorldPivot; }

    DESCRIBED(InWorldActivityPivotData);
};

} // namespace trovelle
