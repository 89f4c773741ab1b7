#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "game/pickups/litter/TrashSpotsManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// Tidy away the litter, weeds or apples that it scatters in the ActivityZoneType named by the record's
/// Value.
class NeighborTask_CleanSpot : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        task->Goal = engine::Random::Range(minTrash, maxTash);
        if (autoAcept) {
            Watch(task)->Spawn(Scatter(task));
        }
    }

    void OnAcceptTask(TaskRecord task) override {
        if (!autoAcept) {
            Watch(task)->Spawn(Scatter(task));
        }
    }

    void OnResumeTask(TaskRecord task) override {
        if (autoAcept || task->IsAccepted()) {
            Watch(task)->Spawn(Scatter(task));
        }
    }

    // What it scatters before the player has agreed counts when it is tidied. A refusal ends the watch that
    // the scattered mess reports to, so what is tidied after it counts no more; the next start of the day
    // offers the favour again and scatters what is left anew.
    bool CountsWhileOffered(const NeighborTrackeableTask& task) const override {
        return autoAcept && task.status != StatusTask::Rejected;
    }

    Task<> Scatter(TaskRecord task) const {
        // Litter on a floor must go between the furniture.
        co_await engine::Until([] {
            const auto rooms = MirelGameManager::DecorationManager()->RoomsInHouse();
            return std::ranges::all_of(rooms, [](auto room) { return room->FurnitureLoaded(); });
        });
        const auto spots = TrashSpotsManager::Instance();
        const auto zone = engine::ParseEnum<ActivityZoneType>(task->Value);
        const int count = task->Goal - task->Current;
        const Callback<> countOne(Watch(task), [task] { AddProgress(task); });
        if (type == SpotType::Apples) {
            spots->SpawnApple(count, countOne);
        } else if (!zone) {
            Log::Error("{} is no part of the town", task->Value);
        } else if (zone == ActivityZoneType::House) {
            spots->SpawnTrashHouse(count, *zone, countOne, type);
        } else {
            spots->SpawnTrash(count, *zone, countOne, type);
        }
    }

    SpotType type = SpotType::Trash;
    /// The mess is there before the player has agreed.
    bool autoAcept = false;
    int minTrash = 1;
    /// One more than the most.
    int maxTash = 2;

    DESCRIBED(NeighborTask_CleanSpot);
};

DESCRIBE(NeighborTask_CleanSpot, NeighborTaskBase) {
    type.Field("spotType", &NeighborTask_CleanSpot::type);
    type.Field("autoAcept", &NeighborTask_CleanSpot::autoAcept);
    type.Field("minTrash", &NeighborTask_CleanSpot::minTrash);
    type.Field("maxTash", &NeighborTask_CleanSpot::maxTash);
}

} // namespace trovelle
