#pragma once

#include <memory>

#include "engine/base/OrderedMap.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/neighbours/roster/NeighborSave.hpp"

namespace trovelle {

class NeighborData;
class NeighborInteractionController;
class PetData;

/// The roster: every neighbour's record and save, and those who are about in this zone.
class NeighborsManager : public Component {
public:
    using Controller = Ref<NeighborInteractionController>;

    struct UserNeighborsData {
        std::vector<std::shared_ptr<NeighborSave>> neighbors;
        std::string reloadClothsDate;
        /// A save from before there were versions has none, and so reads 0.
        int saveVersion = 0;

        DESCRIBED(UserNeighborsData);
    };

    /// The record "0", which stands for the player, is among them.
    const std::vector<Ref<NeighborData>>& NeighborsInfoDatas() const { return neighborsInfoDatas; }
    int NeighborsCount() const { return static_cast<int>(neighborsInfoDatas.size()) - 1; }
    /// Empty, with a line in the log, for an unknown id.
    Ref<NeighborData> GetNeighborData(const std::string& id) const;
    /// At most `count`: the player's record and the ignored one are drawn too, and then left out.
    std::vector<Ref<NeighborData>> GetRandomNeighborsDatas(int count, const std::string& ignoreID) const;
    const std::vector<Ref<PetData>>& Pets() const { return pets; }
    Ref<PetData> GetPetByID(const std::string& id) const;

    UserNeighborsData& UserNeighbords() { return userNeighbords; }
    std::shared_ptr<NeighborSave> GetOrCreateSave(const std::string& id, const std::string& name);
    void SaveProgress() const;
    void CheckMigrationSave();

    void GiveFriendshipPoints(const std::string& id, int amount);
    void UpdateStoryBeat(const std::string& id, bool isSubBeat);
    /// In hours.
    int FriendshipInteractionTime() const { return friendshipInteractionTime; }
    void ResetInteractionTime();

    /// The first to register under an id keeps it.
    void AddNeighbor(const std::string& id, Controller controller);
    /// Empty when that neighbour is not in this zone.
    Controller GetNeighborController(const std::string& id) const;
    /// The same, with a warning.
    Controller SearchNeighborByID(const std::string& id) const;
    /// Those of this zone, in the random order of its start-up. Some may not have appeared: see IsAbout.
    const std::vector<Controller>& Neighbors() const { return neighbors; }
    /// Every one of this zone that GetNeighborController finds, in the order they registered, also before
    /// the start-up has put them in Neighbors.
    std::vector<Controller> Registered() const;
    void CleanNeighbors();

    /// Gives the neighbours of a new zone their behaviours and spots.
    void Setup();
    /// Whether that has happened at least once.
    bool ReadyInitilize() const { return readyInitilize; }
    void ReloadNeighborsBehaviours();

    /// A friendship level rose through GiveFriendshipPoints.
    Event<const std::string&> onLoveUp;

    void Validate(engine::Problems& problems) const override;

private:
    int WakeOrder() const override { return -1; }
    void Awake() override;
    void ExpireFavoriteClothes();
    std::shared_ptr<NeighborSave> FindSave(const std::string& id) const;
    Task<> StartUp();
    void KeepInView();
    void EndStaleCoops();
    Task<> Reloading();

    SavedRecord<UserNeighborsData> neihborsSaveVar;
    std::vector<Ref<NeighborData>> neighborsInfoDatas;
    std::vector<Ref<PetData>> pets;
    int favoriteClothesHourDuration = 0;
    int friendshipInteractionTime = 0;

    UserNeighborsData userNeighbords;
    engine::OrderedMap<std::string, Controller> neighborsController;
    std::vector<Controller> neighbors;
    bool readyInitilize = false;
    /// The camera's count of moves when whoever the view shows in part last stepped into it, whether stepping
    /// was allowed then, and how long ago that look was.
    uint64_t viewLookedAt = 0;
    bool lookedWhenAllowed = false;
    float sinceLook = 0;
    engine::Routine startUp;
    engine::Routine reload;

    DESCRIBED(NeighborsManager);
};

} // namespace trovelle
