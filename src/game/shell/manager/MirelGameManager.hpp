#pragma once

#include "game/narrative/scenes/NGameManager.hpp"

namespace engine {
class Canvas;
} // namespace engine

namespace trovelle {

class AdCharactersManager;
class BalanceManager;
class CameraController;
class CompactZonesManager;
class CurrencyController;
class DailyRewardsManager;
class DayNightCycleManager;
class DecorationManager;
class DressingDatabaseManager;
class FurnitureDatabaseManager;
class MailBoxManager;
class MainHudController;
class MirelTutorialController;
class NSceneRootObject;
class NeighborActivitiesManager;
class NeighborTaskManager;
class NeighborhoodsManager;
class NeighborsManager;
class ParticlesManager;
struct PlacementReward;
class ProgressPassManager;
class QuestManager;
class RoomsManager;
class SessionsManager;
class SetsDatabaseManager;
class StoreManager;
class TaskNotifyPopup;
class TileBaseManager;
class UserCharactersManager;
class VibrationsManager;

/// The way to every manager of the game. It brings the game up, switches zones and plays the main music.
class MirelGameManager : public NGameManager {
public:
    static constexpr int stationZone = 9;
    static constexpr int homeZone = 10;

    /// True while the managers of the current zone are ready; false during start-up and a zone switch.
    static inline Global<bool> ReadyInitialized;
    /// Raised with the wanted zone at every ChangeZone, before anything happens.
    static inline Global<Event<int>> OnSwitchZone;
    /// Set for a journey home that goes to the player's own house, as the map's Home does, rather than back
    /// to the room where the avatar was left, such as Trovelle's; the journey's first view clears it.
    static inline Global<bool> ToTheHouse;

    static Ref<MirelGameManager> Instance();

    // Each is empty while the loaded scenes hold no such manager.
    static Ref<trovelle::AdCharactersManager> AdCharactersManager();
    static Ref<trovelle::BalanceManager> BalanceManager();
    static Ref<trovelle::CameraController> CameraController();
    static Ref<trovelle::CompactZonesManager> CompactZonesManager();
    static Ref<trovelle::CurrencyController> CurrencyController();
    static Ref<DailyRewardsManager> DailyRewardManager();
    static Ref<trovelle::DayNightCycleManager> DayNightCycleManager();
    static Ref<trovelle::DecorationManager> DecorationManager();
    static Ref<trovelle::DressingDatabaseManager> DressingDatabaseManager();
    static Ref<trovelle::FurnitureDatabaseManager> FurnitureDatabaseManager();
    static Ref<MailBoxManager> MailboxManager();
    static Ref<MainHudController> MainHud();
    static Ref<trovelle::NeighborActivitiesManager> NeighborActivitiesManager();
    static Ref<trovelle::NeighborTaskManager> NeighborTaskManager();
    static Ref<NeighborhoodsManager> NeighborhoodManager();
    static Ref<trovelle::NeighborsManager> NeighborsManager();
    static Ref<trovelle::ParticlesManager> ParticlesManager();
    static Ref<trovelle::ProgressPassManager> ProgressPassManager();
    static Ref<trovelle::QuestManager> QuestManager();
    static Ref<trovelle::RoomsManager> RoomsManager();
    static Ref<trovelle::SessionsManager> SessionsManager();
    static Ref<trovelle::SetsDatabaseManager> SetsDatabaseManager();
    static Ref<trovelle::StoreManager> StoreManager();
    static Ref<trovelle::TaskNotifyPopup> TaskNotifyPopup();
    static Ref<trovelle::TileBaseManager> TileBaseManager();
    static Ref<MirelTutorialController> TutorialController();
    static Ref<trovelle::UserCharactersManager> UserCharactersManager();
    static Ref<trovelle::VibrationsManager> VibrationsManager();
    static Ref<engine::Canvas> MainCanvas();

    static bool HasInternetConnection();
    /// Shows a rewarded advert; without one it says so, and reports at once that none was watched.
    static void TrySeeAd(Callback<const PlacementReward*, bool> onFinished, const std::string& placement);

    // These two run on the game manager, so they go on while whoever asked is switched off.
    static engine::Routine WaitToSeconds(float duration, Callback<> onComplate);
    static void WaitInitilized(float delay, Callback<> onInitilize);

    /// Whether a narrative scene is a place that the player can be in.
    static bool IsZone(int sceneId);
    /// The saved zone: the id of a narrative scene.
    int ZoneInt() const;
    void SetZoneInt(int zone);
    /// Goes to another zone behind the curtain. Does nothing for an unknown zone or while a switch runs.
    void ChangeZone(int zone);
    /// Sets the present zone up afresh, behind the curtain.
    void ReloadZone();
    bool IsChangingZone() const { return zoneSwitch.IsRunning(); }
    /// Whether the house's furniture has been placed since the game started.
    bool FurnitureLoaded() const { return furnitureLoaded; }

    /// Destroys what the zone has spawned, and has the managers forget it.
    void ClearZone();
    static void DestroyActivities();
    Task<> LoadSceneAndWait(int sceneId);
    void InitializeMainManagers();
    void LoadRoomAndManagers();
    Task<> LoadManagersRoutine();
    /// Starts loading the layout of every room of the zone that has not been loaded.
    void LoadRemainingRooms();
    Task<> WaitForHouseFurniture();

    void PlayMusic();
    /// Changes that follow each other closely are held back, and only the last of them happens.
    void ChangeMainMusic(const std::string& name);
    uint64_t CurrentMainMusic() const { return currentMainMusic; }

    void ChangeActivity(int sceneId);
    void ChangePinchable();
    void RunTestCommand();
    Task<> LoadBatchAsync(std::vector<std::string> batch);
    Task<> LoadAdressableAsync(std::string key);

private:
    void Awake() override;
    void Start() override;
    Task<> StartUp();
    Task<> StartReturningPlayer();
    Task<> StartFirstPlay();
    Task<> LoadPlayerRoom();
    Task<> ChangingZone(int zone);
    void SendZoneEvent(int zone);
    Task<> ChangingMusic(std::string name, engine::CancellationToken token);

    bool furnitureLoaded = false;
    engine::Routine zoneSwitch;
    uint64_t currentMainMusic = 0;
    double previousChange = 0;
    engine::CancellationSource musicChange;
    Ref<NSceneRootObject> currentActivity;

    DESCRIBED(MirelGameManager);
};

} // namespace trovelle
