/*
 * Decides when a room gets dusty, lays the pieces and pays for their removal. A finished room load
 * leads to OnRoomLoaded, which either plans a date or starts GatherDust, and that waits for the
 * neighbours before SpawnTrash scatters the pieces. Cleaned pieces report back to OnTrashCleaned,
 * and the last one plans the next date. The count in trashSpawned is copied to the room's layout
 * after laying and after cleaning, so that a later load can restore what was left.
 */
#include "game/pickups/litter/RoomTrashController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/pickups/litter/RoomTrash.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/tasks/TaskRewardManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr double hoursUntilDusty = 1;
// Ten seconds at 60 frames a second.
constexpr int framesForNeighbours = 600;

/// The neighbours' roster comes with the managers, after the room, and is ready once all have taken a place.
bool NeighboursInPlace() {
    const auto roster = MirelGameManager::NeighborsManager();
    return roster && roster->ReadyInitilize();
}

void PlayAt(Ref<engine::ParticleSystem> effect, Vec2 position) {
    // Neither effect is a required field, so either may be unset.
    if (effect) {
        effect->GetNode().SetPosition(position);
        effect->Play();
    }
}

} // namespace

DESCRIBE(RoomTrashController, Component) {
    type.Field("minTrash", &RoomTrashController::minTrash);
    type.Field("maxTrash", &RoomTrashController::maxTrash);
    type.Field("pieceTemplate", &RoomTrashController::pieceTemplate).Required();
    type.Field("tapTrash", &RoomTrashController::tapTrash);
    type.Field("trashDestroyed", &RoomTrashController::trashDestroyed);
}

Ref<EditableRoom> RoomTrashController::Room() const {
    return GetComponent<EditableRoom>();
}

void RoomTrashController::Awake() {
    Room()->LayoutConfig()->onFinishLoad.Add(this, &RoomTrashController::OnRoomLoaded);
}

void RoomTrashController::OnRoomLoaded() {
    // A repeated load must not lay a second lot over pieces that still lie there or are about to
    // be laid. Until the tutorial is finished and the room unlocked, not even a date is planned.
    if (trashSpawned > 0 || gathering || !MirelTutorialController::AllBlocksFinished() ||
        !Room()->IsUnlocked()) {
        return;
    }
    const auto layout = Room()->LayoutConfig();
    // Pieces left from before come back in the same number, whatever the date says.
    if (const int saved = layout->Read().trashOnFloor; saved > 0) {
        Spawn(GatherDust(saved));
    } else if (layout->TrashDate() == engine::DateTime()) {
        // A default date means that none was ever planned, so the first dust falls due an hour
        // from now. A date still ahead matches no branch, and nothing happens until a later load
        // finds it passed.
        PlanNextTrash();
    } else if (layout->TrashDate() <= NTimeManager::CurrentTime()) {
        Spawn(GatherDust(engine::Random::Range(minTrash, maxTrash + 1)));
    }
}

// The room loads before the neighbours take their places, and a piece laid where one's bubble then goes would
// lie under it. A zone whose neighbours never get ready holds the dust back only for a while.
Task<> RoomTrashController::GatherDust(int amount) {
    gathering = true;
    int frames = 0;
    co_await engine::Until([&frames] { return ++frames > framesForNeighbours || NeighboursInPlace(); });
    gathering = false;
    // SpawnTrash may have been called during the wait. Calling it again would set the count back
    // to 0 while the earlier pieces still lie there.
    if (trashSpawned == 0) {
        SpawnTrash(amount);
    }
}

void RoomTrashController::PlanNextTrash() const {
    Room()->LayoutConfig()->UpdateTrashDate(NTimeManager::CurrentTime().AddHours(hoursUntilDusty));
}

void RoomTrashController::SpawnTrash(int savedAmount, Callback<int> onClean) {
    Log::Info("Spawn Trash {}", savedAmount);
    onCleanTrash = std::move(onClean);
    trashSpawned = 0;
    const auto room = Room();
    for (const CellBox& cell : Litter::ScatterCells(*room, savedAmount, true)) {
        if (room->CanTakeArea(cell, PlaceableType::Floor)) {
            engine::Instantiate(pieceTemplate)->Place(cell, this);
            ++trashSpawned;
        }
    }
    // Saves the number laid, not the number asked for: if five were wanted and three cells could
    // take one, the next load restores three.
    room->LayoutConfig()->UpdateTrash(trashSpawned);
    if (trashSpawned < savedAmount) {
        Log::Info("<color=red>not enough space for all the trash, saved {}</color>", trashSpawned);
    }
}

void RoomTrashController::SpawnTapParticles(Vec2 position) const {
    PlayAt(tapTrash, position + Vec2(0, 0.5f));
}

// Pays one piece's coins and keeps quests, tasks and the saved count in step. With three pieces,
// onCleanTrash receives 2, 1 and then 0, and at 0 the room itself counts as cleaned.
void RoomTrashController::OnTrashCleaned(Vec2 position) {
    const auto quests = MirelGameManager::QuestManager();
    MirelGameManager::CurrencyController()->AddTo(CurrencyType::SoftCurrency01, engine::Random::Range(1, 3),
                                                  position, "WorldUI");
    PlayAt(trashDestroyed, position);
    PlaySound("SFX_Jump");
    // Lowered before the save and the callback, since both are given the number still lying.
    --trashSpawned;
    quests->UpdateQuestProgress(Quest::CleanTrash);
    Room()->LayoutConfig()->UpdateTrash(trashSpawned);
    TaskRewardManager::ComplateRewardTask(RewardTaskType::CleanTrash, position, "WorldUI", 1);
    onCleanTrash(trashSpawned);
    if (trashSpawned <= 0) {
        quests->UpdateQuestProgress(Quest::CleanRoom);
        // The saved count is now 0, so this date is what holds back new dust at the next load.
        PlanNextTrash();
        TaskRewardManager::ComplateRewardTask(RewardTaskType::CleanRoom, Room()->RoomCenterWorldspace(),
                                              "WorldUI", 1);
    }
}

} // namespace trovelle
