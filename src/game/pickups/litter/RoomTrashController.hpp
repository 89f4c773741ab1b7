#pragma once

#include "game/Common.hpp"

namespace engine {
class ParticleSystem;
}

namespace trovelle {

class EditableRoom;
class RoomTrash;

/// Lets dust gather in the room on its node, pays for each piece that is cleaned, and saves how many are
/// left. New dust appears when the room loads, an hour or more after it was last clean.
class RoomTrashController : public Component {
public:
    /// `onClean` is told how many are left after each.
    void SpawnTrash(int savedAmount, Callback<int> onClean = {});
    void OnTrashCleaned(Vec2 position);
    void SpawnTapParticles(Vec2 position) const;

    Ref<EditableRoom> Room() const;
    int TrasSpawned() const { return trashSpawned; }

private:
    void Awake() override;
    void OnRoomLoaded();
    Task<> GatherDust(int amount);
    void PlanNextTrash() const;

    int minTrash = 2;
    int maxTrash = 4;
    Ref<RoomTrash> pieceTemplate;
    Ref<engine::ParticleSystem> tapTrash;
    Ref<engine::ParticleSystem> trashDestroyed;

    int trashSpawned = 0;
    /// Dust waits to be laid until the neighbours have taken their places.
    bool gathering = false;
    Callback<int> onCleanTrash;

    DESCRIBED(RoomTrashController);
};

} // namespace trovelle
