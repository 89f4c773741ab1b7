#pragma once

#include "game/pickups/litter/TrashSpot.hpp"

namespace trovelle {

class WorldCollectable;

/// Scatters what the clean-up tasks ask the player to tidy away. Each zone has one, and its pickups go with
/// it. `onClean` is called once for each cleaned pickup that counts for the task.
class TrashSpotsManager : public Component {
public:
    static Ref<TrashSpotsManager> Instance();
    static void SpawnCleanParticle(Vec2 position);

    /// Trash or weeds, outdoors.
    void SpawnTrash(int count, ActivityZoneType zone, const Callback<>& onClean, SpotType type);
    /// Trash or weeds, on the floor of the zone's main room.
    void SpawnTrashHouse(int count, ActivityZoneType zone, const Callback<>& onClean, SpotType type);
    void SpawnApple(int count, const Callback<>& onClean);

private:
    void Awake() override;
    void SpawnSingleAtRandomSpot(ZoneTrashSpots& spots, Ref<WorldCollectable> original,
                                 const Callback<>& onClean, bool isBigBag = false);

    std::vector<ZoneTrashSpots> trashSpots;
    ZoneTrashSpots treeSpot;
    Ref<WorldCollectable> trashTemplate;
    Ref<WorldCollectable> weedsTemplate;
    Ref<WorldCollectable> appleTemplate;
    Ref<WorldCollectable> houseTemplate;
    bool countBigBagsTowardsTask = true;
    bool countSmallPiecesTowardsTask = true;

    DESCRIBED(TrashSpotsManager);
};

} // namespace trovelle
