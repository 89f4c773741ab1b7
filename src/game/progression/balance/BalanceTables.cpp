/*
 * Names the fields by which each balance table and its rows are described, and checks two of the
 * tables against the rest of the game. The level table has to agree with the bounds of the saved
 * levels, and the story rewards may name only neighbours and items that exist. The checks add to
 * the list of problems and carry on, so one pass reports them all.
 */
#include "game/progression/balance/BalanceTables.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/neighbours/roster/CharacterIds.hpp"

namespace trovelle {

DESCRIBE(PlayerLevelDefinition) {
    type.Field("exp", &PlayerLevelDefinition::exp).Required();
}

// In each table the list is the member rows, but its described name is the table's own, here
// playerLevel.
DESCRIBE(PlayerLevel, DataAsset) {
    type.Field("playerLevel", &PlayerLevel::rows).Required();
}

DESCRIBE(FriendshipLevelDefinition) {
    type.Field("pointsReq", &FriendshipLevelDefinition::pointsReq).Required();
}

DESCRIBE(FriendshipLevel, DataAsset) {
    type.Field("friendshipLevel", &FriendshipLevel::rows).Required();
}

DESCRIBE(RoomsTierDefinition) {
    type.Field("time", &RoomsTierDefinition::time).Required();
}

DESCRIBE(RoomsTier, DataAsset) {
    type.Field("roomsTier", &RoomsTier::rows).Required();
}

DESCRIBE(RefreshTaskDefinition) {
    type.Field("timeSeconds", &RefreshTaskDefinition::timeSeconds).Required();
}

DESCRIBE(RefreshTask, DataAsset) {
    type.Field("refreshTask", &RefreshTask::rows).Required();
}

// The neighbour and the beat are required because BalanceManager::GetStoryReward finds a row by
// them. The rewards are optional, so a row may give just some of them.
DESCRIBE(StoryBeatRewardDataDefinition) {
    type.Field("neighborID", &StoryBeatRewardDataDefinition::neighborID).Required();
    type.Field("beat", &StoryBeatRewardDataDefinition::beat).Required();
    type.Field("experience", &StoryBeatRewardDataDefinition::experience);
    type.Field("coinsReward", &StoryBeatRewardDataDefinition::coinsReward);
    type.Field("gemsRewards", &StoryBeatRewardDataDefinition::gemsRewards);
    type.Field("itemID", &StoryBeatRewardDataDefinition::itemID);
}

DESCRIBE(StoryBeatRewardData, DataAsset) {
    type.Field("storyBeatRewardData", &StoryBeatRewardData::rows).Required();
}

// No amount is required here, nor in RewardTaskDefinition, so a row can name only what it gives.
DESCRIBE(MirelGiftDataLevelDefinition) {
    type.Field("coins", &MirelGiftDataLevelDefinition::coins);
    type.Field("gems", &MirelGiftDataLevelDefinition::gems);
    type.Field("xP", &MirelGiftDataLevelDefinition::xP);
}

DESCRIBE(MirelGiftDataLevel, DataAsset) {
    type.Field("mirelGiftDataLevel", &MirelGiftDataLevel::rows).Required();
}

DESCRIBE(RewardTaskDefinition) {
    type.Field("exp", &RewardTaskDefinition::exp);
    type.Field("coins", &RewardTaskDefinition::coins);
    type.Field("gems", &RewardTaskDefinition::gems);
}

DESCRIBE(RewardTask, DataAsset) {
    type.Field("rewardTask", &RewardTask::rows).Required();
}

void PlayerLevel::Validate(engine::Problems& problems) const {
    // A kept cloud copy or a cheat is judged by the declared bound, far from this table: a level beyond it
    // would be shown and kept, and a bound below it would stop the player short of the last levels.
    SaveManager::Initialize();
    // Both variables have to match the table. If it grows from 50 rows to 51 while they still hold
    // at most 50, each path gets its own problem.
    for (const char* path : {"User:PlayerLevel", "System:Level"}) {
        const VariableBase* level = SaveManager::GetPersistentVariableBase(path);
        // A path with no variable is reported in the same words as a wrong bound; the null test
        // has to come first, since Most is called on the pointer.
        if (!level || level->Most() != Count()) {
            problems.Add("{} should hold at most {}, the levels of the table", path, Count());
        }
    }
}

void StoryBeatRewardData::Validate(engine::Problems& problems) const {
    for (const StoryBeatRewardDataDefinition& row : rows) {
        // GetStoryReward compares the id as plain text, so a misspelt one would just never match
        // and its reward would go unpaid without an error.
        if (!CharacterIdsExtensions::TryGetCharacter(row.neighborID)) {
            problems.Add("there is no neighbour {}", row.neighborID);
        }
        // An itemID of zero or less means that the row gives no item, and is not looked up.
        if (row.itemID > 0 && !InventoryDatabase::GetItemByID(row.itemID)) {
            problems.Add("there is no item {}", row.itemID);
        }
    }
}

} // namespace trovelle
