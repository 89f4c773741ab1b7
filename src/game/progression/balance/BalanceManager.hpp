#pragma once

#include "game/progression/balance/BalanceTables.hpp"
#include "game/progression/balance/LevelRewards.hpp"

namespace trovelle {

class VariableBase;

/// The way to the game's numbers: levels, waiting times and rewards.
class BalanceManager : public Component {
public:
    const trovelle::PlayerLevel& PlayerLevel() const { return *playerLevel; }
    const trovelle::RoomsTier& RoomsTier() const { return *roomsTier; }
    const trovelle::FriendshipLevel& FriendshipLevel() const { return *friendshipLevel; }
    const trovelle::RefreshTask& RefreshTask() const { return *refreshTask; }
    const RewardTask& RewardTaskDatas() const { return *rewardTaskDatas; }
    const trovelle::MirelGiftDataLevel& MirelGiftDataLevel() const { return *mirelGiftDataLevel; }
    /// By the level that is passed, so the first is the reward for reaching level 1.
    const std::vector<Ref<PlayerLevelData>>& PlayerLevelDatas() const { return playerLevelDatas; }
    /// Null when that beat pays nothing.
    const StoryBeatRewardDataDefinition* GetStoryReward(std::string_view neighborID, int beatLevel) const;

    /// The gift that CheckLevelMGD chose; at first, the first.
    Ref<trovelle::MirelGiftData> MirelGiftData() const { return mirelGiftData; }
    /// Chooses the gift of the player's level, or the last one beyond them all.
    void CheckLevelMGD();

    static VariableBase& LevelBase();
    int PlayerCurrentLevel() const;
    void SetPlayerCurrentLevel(int level);

private:
    int WakeOrder() const override { return -1; }
    void Awake() override;

    Ref<trovelle::PlayerLevel> playerLevel;
    Ref<trovelle::RoomsTier> roomsTier;
    Ref<trovelle::FriendshipLevel> friendshipLevel;
    Ref<trovelle::RefreshTask> refreshTask;
    Ref<RewardTask> rewardTaskDatas;
    Ref<trovelle::MirelGiftDataLevel> mirelGiftDataLevel;
    Ref<StoryBeatRewardData> storyBeatRewards;

    std::vector<Ref<PlayerLevelData>> playerLevelDatas;
    std::vector<Ref<trovelle::MirelGiftData>> mirelGiftDatas;
    Ref<trovelle::MirelGiftData> mirelGiftData;

    DESCRIBED(BalanceManager);
};

} // namespace trovelle
