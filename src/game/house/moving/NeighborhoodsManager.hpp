#pragma once

#include "game/core/save/SavedRecord.hpp"
#include "game/house/moving/NeighborhoodData.hpp"

namespace trovelle {

/// Knows which neighbourhoods the player has bought and lives in, and moves between them.
class NeighborhoodsManager : public Component {
public:
    struct UserAcademiesSaveData {
        /// Only once.
        void AddAcademy(const std::string& id);
        bool AcademyUnlocked(const std::string& id) const;

        std::vector<std::string> academies;
        /// An AcademyID; 0 until it is set.
        int currentAcademy = 0;

        DESCRIBED(UserAcademiesSaveData);
    };

    /// Reads the record, or starts one. It runs as the manager wakes.
    void Initilize();
    void SaveProgress() const { academyDatasVar.Save(academySave); }
    const UserAcademiesSaveData& AcademySave() const { return academySave; }

    /// In the map's order; the first is where the player starts.
    const std::vector<Ref<NeighborhoodData>>& NeighborhoodDatas() const { return neighborhoodDatas; }
    Ref<NeighborhoodData> GetAcademyByID(const std::string& id) const;
    int CurrentAcademyID() const { return academySave.currentAcademy; }
    /// The first, when the saved one no longer exists.
    Ref<NeighborhoodData> CurrentAcademyData() const;
    int CurrentLimitIdols() const;
    /// In all but the current one.
    int GetItemsInAllAcademies(const DecorationItemData& item, bool isFurniture) const;

    bool CanSwitchAcademies() const { return canSwitchAcademies; }
    /// Whether a neighbourhood opens before the rooms of the one before it are finished.
    bool AutoTransition() const { return autoTransition; }
    bool KeepDecoInv() const { return keepDecoInv; }

    /// Makes it the player's. Whoever calls this has taken the price.
    void UnlockAcademy(Ref<NeighborhoodData> neighborhood);
    // Both are ignored while a switch runs.
    void ChangeZone(Ref<NeighborhoodData> neighborhood, bool showUnlock);
    /// Only to look at it: no rooms, characters or buttons are set up.
    void OpenMap(Ref<NeighborhoodData> neighborhood);

    bool IsSwitching() const { return corutingLoading.IsRunning(); }

    /// A switch has ended.
    Event<> OnLoadAcademy;

private:
    void Awake() override { Initilize(); }
    void ClearOtherNeighborhoods() const;
    bool BeginSwitch(const NeighborhoodData& neighborhood);
    Task<> SwapScene(int sceneId);
    Task<> Moving(Ref<NeighborhoodData> neighborhood, bool showUnlock);
    Task<> Viewing(Ref<NeighborhoodData> neighborhood);
    void EndSwitch();

    SavedRecord<UserAcademiesSaveData> academyDatasVar;
    PersistentVariable<bool> roomsClearedVar;
    bool canSwitchAcademies = false;
    bool autoTransition = false;
    /// The furniture of the other neighbourhoods returns to the inventory, once.
    bool keepDecoInv = false;
    bool resetRoomsCleared = false;
    std::vector<Ref<NeighborhoodData>> neighborhoodDatas;

    UserAcademiesSaveData academySave;
    engine::Routine corutingLoading;

    DESCRIBED(NeighborhoodsManager);
};

} // namespace trovelle
