#pragma once

#include "game/pickups/litter/Litter.hpp"
#include "game/pickups/litter/TrashSpot.hpp"

namespace engine {
class SpriteMask;
}

namespace trovelle {

/// Trash, a weed or an apple. Cleaning it tells its task and drops coins; a big bag bursts into pieces
/// instead, which drop coins of their own if the player is quick.
class WorldCollectable : public Litter {
public:
    // One that does not count for a task is given no callback.
    void SpawnTrash(std::shared_ptr<TrashSpot> spot, Callback<> whenCleaned, bool big = false);
    void PlaceTrash(const CellBox& cell, EditableRoom& room, Callback<> whenCleaned, bool big = false);

    void OnPointerClick(engine::PointerEvent& event) override;

private:
    void Awake() override;
    void ApplySpriteForMode(bool big);
    void BurstSmallPieces();
    Task<> MoveInCurve(Vec3 start, Vec3 end, float duration, float height);
    Task<> AutoDespawnAfterDelayAsync(float delay);
    Task<> DestroyObjectAsync();
    void AppearRewards() const;
    static void Disappear(Ref<Node> part);

    Ref<engine::SpriteMask> trashMask;
    Ref<engine::Picture> BigTrashBag;
    /// One for each look; the last also serves the rest.
    std::vector<Ref<Node>> VFX_Destroy;
    std::vector<Ref<Node>> extraDisable;
    int minReward = 1;
    /// Excluded.
    int maxReward = 3;
    float spawnRadius = 0.6f;
    bool ignoreSpawnAnim = false;
    int smallPiecesOnBurst = 4;
    float burstRadius = 1.25f;
    float burstDuration = 0.35f;
    /// In seconds; at 0 the pieces stay.
    float smallPieceLifetime = 8;

    Callback<> onClean;
    std::shared_ptr<TrashSpot> currentSpot;
    size_t indexVisual = 0;
    bool isBigBag = false;
    bool isDestroying = false;

    DESCRIBED(WorldCollectable);
};

} // namespace trovelle
