/*
 * Ties three errands to the state of rooms. The first takes its goal from the record's Value and
 * adds one step of progress for each decoration event while it is accepted. The second empties a
 * room soon after the errand is created, and the third only hands its conversation the variables
 * it branches on. Neither of these two adds progress itself.
 */
#include "engine/Describe.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/house/compacts/CompactZonesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// Put a number of new things into a room.
class NeighborTaks_DecorateHome : public NeighborTaskBase {
public:
    struct DecorationItems {
        int counter = 1;

        DESCRIBED(DecorationItems);
    };

private:
    // A counter of 5 in the record's Value gives a Goal of 5, so five spawned decorations finish
    // the errand.
    void OnCreateTask(TaskRecord task) override { task->Goal = ReadValue<DecorationItems>(*task).counter; }

    void Listen(TaskRecord task) override {
        EditableRoom::OnSpawnNewDecoration->Add(Watch(task), [task] {
            // Pieces placed before the player has agreed must not count. The handler is not told
            // which piece was spawned, so two of the same kind count as two.
            if (task->IsAccepted()) {
                AddProgress(task);
            }
        });
    }

    DESCRIBED(NeighborTaks_DecorateHome);
};

DESCRIBE(NeighborTaks_DecorateHome::DecorationItems) {
    type.Field("counter", &DecorationItems::counter);
}

DESCRIBE(NeighborTaks_DecorateHome, NeighborTaskBase) {}

/// Decorate a plot of the town, which is cleared for it. The conversation opens the screen.
class NeighborTask_DecorateSpot : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        if (const auto room = MirelGameManager::DecorationManager()->GetRoomInWorld(roomID)) {
            // Clearing is spawned as a coroutine because the room may still be loading its
            // furniture at this point.
            Watch(task)->Spawn(ClearOnceLoaded(room));
        } else {
            Log::Error("Fail to obtain room TO DECORATE");
        }
    }

    static Task<> ClearOnceLoaded(Ref<EditableRoom> room) {
        co_await engine::EndOfFrame();
        // The wait also ends when the reference becomes empty, which is why room is tested again
        // before it is used. Clearing before the load has finished could miss pieces that appear
        // later.
        co_await engine::While([room] { return room && !room->FurnitureLoaded(); });
        if (room) {
            room->CleanRoom();
        }
    }

    void OnCompleteTask(TaskRecord /*task*/, float rewardDelay) override {
        ShowRewardAfter(rewardDelay, AuthoredReward());
    }

    std::string roomID;

    DESCRIBED(NeighborTask_DecorateSpot);
};

DESCRIBE(NeighborTask_DecorateSpot, NeighborTaskBase) {
    type.Field("roomID", &NeighborTask_DecorateSpot::roomID).Required();
}

/// Add the next level's furniture to the cleared area of the giver's compact that the record's Value names.
/// The conversation opens the screen.
class NeighborTask_RestoreDecor : public NeighborTaskBase {
    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        const auto compact =
            MirelGameManager::CompactZonesManager()->GetCompactDataByNeighborID(task.NeighborID);
        talk.SetStringVariable("Compact", compact->ID());
        talk.SetStringVariable("NameVar", compact->CompactName());
        talk.SetStringVariable("Area", task.Value);
        // True when the compact's scene is the zone the game is in now, so the conversation can
        // tell the two cases apart.
        talk.SetBooleanVariable("AreaIsHere",
                                compact->ActivitySceneID() == MirelGameManager::Instance()->ZoneInt());
    }

    DESCRIBED(NeighborTask_RestoreDecor);
};

DESCRIBE(NeighborTask_RestoreDecor, NeighborTaskBase) {}

} // namespace trovelle
