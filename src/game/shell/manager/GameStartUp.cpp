/*
 * Brings the game up, and readies the managers again after a zone switch. Start runs StartUp on
 * the one valid instance; until TrainFinished holds it takes a short route at the station, and
 * afterwards it loads the saved zone with the player's room first. LoadManagersRoutine does the
 * same room and manager work for a scene that is already loaded. In these routes
 * DecorationManager's Init comes before the rooms are used, CheckMigrationSave before
 * InitializeMainManagers, and ReadyInitialized turns true only after the managers have been
 * started, which releases the callbacks held in WaitInitilized.
 */
#include "game/core/save/SaveManager.hpp"
#include "game/house/unlocking/RoomsManager.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr double startDelaySeconds = 0.5;
constexpr float focusSeconds = 0.01f;
/// From the middle of a room's floor to the middle of its picture.
constexpr Vec3 aboveTheFloor{0, 0.8f, 0};

/// The room in which the player left the avatar, or the player's own house on a journey to it. On a visit
/// the view lies lower, since people stand outside.
Vec3 HomeView(Ref<EditableRoom> firstRoom) {
    const Vec3 avatar = MirelGameManager::UserCharactersManager()->PlayerAvatarData().Position();
    const auto left = MirelGameManager::DecorationManager()->GetClosetRoom(avatar);
    // The exchange reads the flag and clears it in one step, so one journey uses it up and the
    // next view goes back to the avatar's room. If no room is found for the avatar, the view falls
    // back to firstRoom, which the caller must have checked for null.
    const auto shown = std::exchange(*MirelGameManager::ToTheHouse, false) ? firstRoom : left;
    return (shown ? shown : firstRoom)->RoomCenterPos() + aboveTheFloor;
}

void LiftLoadingCurtain() {
    MirelGameManager::MainHud()->DoTransition(true, true);
}

} // namespace

void MirelGameManager::Awake() {
    NGameManager::Awake();
    MainHud()->SetTransitionState(true, true);
    if (Instance() != this) {
        GetNode().Destroy();
    }
}

void MirelGameManager::Start() {
    // A duplicate takes no part: a second StartUp would lower the shared ReadyInitialized again
    // and load the scene twice.
    if (Instance() == this) {
        StartRoutine(StartUp());
    }
}

Task<> MirelGameManager::StartUp() {
    *ReadyInitialized = false;
    furnitureLoaded = false;
    co_await engine::Seconds(startDelaySeconds);
    if (MirelTutorialController::TrainFinished()) {
        co_await StartReturningPlayer();
    } else {
        co_await StartFirstPlay();
    }
    furnitureLoaded = true;
}

Task<> MirelGameManager::StartReturningPlayer() {
    if (!IsZone(ZoneInt())) {
        // A saved zone that names no place is damaged; 0 is only the zone that was never saved.
        if (ZoneInt() != 0) {
            SaveManager::KeepUnreadable("User:Zone", std::to_string(ZoneInt()), "it names no zone");
        }
        SetZoneInt(homeZone);
    }
    LoadSceneByID(ZoneInt());
    co_await engine::EndOfFrame();
    co_await LoadPlayerRoom();
    PlayMusic();
    co_await engine::EndOfFrame();
    NeighborsManager()->CheckMigrationSave();
    LoadRemainingRooms();
    InitializeMainManagers();
    *ReadyInitialized = true;
    co_await engine::EndOfFrame();
    LiftLoadingCurtain();
    co_await WaitForHouseFurniture();
}

Task<> MirelGameManager::StartFirstPlay() {
    co_await engine::Seconds(startDelaySeconds);
    LoadSceneByID(stationZone);
    DecorationManager()->Init();
    PlayMusic();
    NeighborsManager()->CheckMigrationSave();
    InitializeMainManagers();
    co_await engine::EndOfFrame();
    *ReadyInitialized = true;
    co_await engine::EndOfFrame();
    LiftLoadingCurtain();
}

void MirelGameManager::LoadRoomAndManagers() {
    Spawn(LoadManagersRoutine());
}

Task<> MirelGameManager::LoadManagersRoutine() {
    co_await engine::NextFrame();
    co_await LoadPlayerRoom();
    co_await engine::NextFrame();
    NeighborsManager()->CheckMigrationSave();
    LoadRemainingRooms();
    // The managers that start next find the house's first room furnished, as at a start.
    co_await engine::Until([] {
        const auto rooms = DecorationManager()->RoomsInHouse();
        // An empty house has to end the wait, since front() needs at least one room.
        return rooms.empty() || rooms.front()->FurnitureLoaded();
    });
    InitializeMainManagers();
    *ReadyInitialized = true;
    co_await engine::NextFrame();
    LiftLoadingCurtain();
    co_await WaitForHouseFurniture();
    MainHud()->ShowAllButtons();
    furnitureLoaded = true;
}

Task<> MirelGameManager::LoadPlayerRoom() {
    DecorationManager()->Init();
    const auto room = DecorationManager()->PlayerRoom();
    if (!room) {
        co_return;
    }
    // HomeView is evaluated only in the home zone, so a room shown elsewhere leaves ToTheHouse set
    // for the journey home.
    CameraController()->Focus(ZoneInt() == homeZone ? HomeView(room) : room->RoomCenterPos(), focusSeconds);
    co_await engine::EndOfFrame();
    co_await room->LayoutConfig()->LoadRoom(true);
}

void MirelGameManager::LoadRemainingRooms() {
    for (const auto room : DecorationManager()->AllRooms()) {
        if (!room->FurnitureLoaded()) {
            // Spawned rather than awaited, so this method returns while rooms are still loading;
            // WaitForHouseFurniture is what waits for those of the house.
            room->Spawn(room->LayoutConfig()->LoadRoom(true));
        }
    }
}

Task<> MirelGameManager::WaitForHouseFurniture() {
    co_await engine::Until([] {
        // all_of is true for an empty range, so a zone without house rooms does not hold up the
        // caller.
        return std::ranges::all_of(DecorationManager()->RoomsInHouse(),
                                   [](auto room) { return room->FurnitureLoaded(); });
    });
}

void MirelGameManager::InitializeMainManagers() {
    Log::Info("LOAD MANAGERS");
    CameraController()->Initialize("Academy");
    RoomsManager()->Initialize();
    UserCharactersManager()->LoadPlayerAvatar();
    NeighborTaskManager()->Initilize();
    NeighborsManager()->Setup();
}

} // namespace trovelle
