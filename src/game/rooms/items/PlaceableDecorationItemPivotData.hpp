#pragma once

#include "game/Common.hpp"
#include "game/neighbours/spots/ActivityTag.hpp"

namespace trovelle {

class CharacterActorActivityData;

/// Says what characters may do at one kind of activity spot.
class PlaceableDecorationItemPivotData : public DataAsset {
public:
    const std::vector<ActivityTag>& SpawnableTags() const { return spawnableTags; }
    /// The catalogue's activities that carry any of the tags.
    std::vector<Ref<CharacterActorActivityData>> SpawnableActivities() const;

private:
    std::vector<ActivityTag> spawnableTags;

    DESCRIBED(PlaceableDecorationItemPivotData);
};

} // namespace trovelle
