#pragma once

#include <map>

#include "game/Common.hpp"

namespace trovelle {

/// Authored rows that are found by their position.
template <class Row>
class ArrayTable : public DataAsset {
public:
    const std::vector<Row>& Data() const { return rows; }
    int Count() const { return static_cast<int>(rows.size()); }
    /// Throws for a position outside the table.
    const Row& operator[](int position) const { return rows.at(position); }
    /// The first or the last row for a position outside the table.
    const Row& Clamped(int position) const { return rows.at(std::max(0, std::min(position, Count() - 1))); }

protected:
    std::vector<Row> rows;
};

/// One level of the player's.
struct PlayerLevelDefinition {
    int exp = 0;

    DESCRIBED(PlayerLevelDefinition);
};

/// The experience that it takes to pass each level, from level 0. Their number is the highest level.
class PlayerLevel : public ArrayTable<PlayerLevelDefinition> {
public:
    void Validate(engine::Problems& problems) const override;

    DESCRIBED(PlayerLevel);
};

/// One level of friendship with a neighbour.
struct FriendshipLevelDefinition {
    int pointsReq = 0;

    DESCRIBED(FriendshipLevelDefinition);
};

/// The points that it takes to pass each level of friendship, from level 0.
class FriendshipLevel : public ArrayTable<FriendshipLevelDefinition> {
    DESCRIBED(FriendshipLevel);
};

/// The repair of one room, by its place in the order in which the player repairs them.
struct RoomsTierDefinition {
    /// In seconds.
    int time = 0;

    DESCRIBED(RoomsTierDefinition);
};

/// How long the repair of the player's first, second and later rooms takes.
class RoomsTier : public ArrayTable<RoomsTierDefinition> {
    DESCRIBED(RoomsTier);
};

/// A neighbour's wait after so many tasks done in a row.
struct RefreshTaskDefinition {
    int timeSeconds = 0;

    DESCRIBED(RefreshTaskDefinition);
};

/// How long a neighbour waits before asking again, by the number of tasks done in a row.
class RefreshTask : public ArrayTable<RefreshTaskDefinition> {
    DESCRIBED(RefreshTask);
};

/// What one beat of one neighbour's story pays.
struct StoryBeatRewardDataDefinition {
    std::string neighborID;
    int beat = 0;
    int experience = 0;
    int coinsReward = 0;
    int gemsRewards = 0;
    /// An inventory id; 0 for no item.
    int itemID = 0;

    DESCRIBED(StoryBeatRewardDataDefinition);
};

/// What each beat of each neighbour's story pays.
class StoryBeatRewardData : public ArrayTable<StoryBeatRewardDataDefinition> {
public:
    void Validate(engine::Problems& problems) const override;

    DESCRIBED(StoryBeatRewardData);
};

/// Trovelle's gift at one level of the player's.
struct MirelGiftDataLevelDefinition {
    int coins = 0;
    int gems = 0;
    int xP = 0;

    DESCRIBED(MirelGiftDataLevelDefinition);
};

/// The currencies in Trovelle's gift, by the player's level.
class MirelGiftDataLevel : public ArrayTable<MirelGiftDataLevelDefinition> {
    DESCRIBED(MirelGiftDataLevel);
};

/// What one everyday action pays.
struct RewardTaskDefinition {
    int exp = 0;
    int coins = 0;
    int gems = 0;

    DESCRIBED(RewardTaskDefinition);
};

/// What one everyday action pays, by the name of its RewardTaskType.
class RewardTask : public DataAsset {
public:
    const std::map<std::string, RewardTaskDefinition>& Data() const { return rows; }
    /// Throws for a key that is not in the table.
    const RewardTaskDefinition& operator[](const std::string& key) const { return rows.at(key); }

private:
    std::map<std::string, RewardTaskDefinition> rows;

    DESCRIBED(RewardTask);
};

} // namespace trovelle
