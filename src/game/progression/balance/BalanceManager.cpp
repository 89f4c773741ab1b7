/*
 * Loads the level rewards and gifts on waking, finds story rewards by neighbour and beat, and
 * reads and writes the player's level through one saved variable. Setting the level does not
 * choose a new gift: CheckLevelMGD has to be called after it.
 */
#include "game/progression/balance/BalanceManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "game/core/save/PersistentVariable.hpp"

namespace trovelle {

namespace {

// PlayerLevel::Validate looks this variable up by the same path, so the two have to change
// together.
const PersistentVariable<int> savedLevel("User:PlayerLevel");

} // namespace

DESCRIBE(BalanceManager, Component) {
    type.Field("playerLevel", &BalanceManager::playerLevel).Required();
    type.Field("roomsTier", &BalanceManager::roomsTier).Required();
    type.Field("friendshipLevel", &BalanceManager::friendshipLevel).Required();
    type.Field("refreshTask", &BalanceManager::refreshTask).Required();
    type.Field("rewardTaskDatas", &BalanceManager::rewardTaskDatas).Required();
    type.Field("mirelGiftDataLevel", &BalanceManager::mirelGiftDataLevel).Required();
    type.Field("storyBeatRewards", &BalanceManager::storyBeatRewards).Required();
}

void BalanceManager::Awake() {
    playerLevelDatas = engine::Assets::LoadAll<PlayerLevelData>("balance/level_rewards");
    mirelGiftDatas = engine::Assets::LoadAll<trovelle::MirelGiftData>("MirelGiftDatas");
    mirelGiftData = mirelGiftDatas.empty() ? nullptr : mirelGiftDatas.front();
}

const StoryBeatRewardDataDefinition* BalanceManager::GetStoryReward(std::string_view neighborID,
                                                                    int beatLevel) const {
    // Where two rows share a neighbour and beat, the first one counts.
    return engine::FirstOrNull(storyBeatRewards->Data(), [&](const auto& row) {
        return row.neighborID == neighborID && row.beat == beatLevel;
    });
}

void BalanceManager::CheckLevelMGD() {
    const int level = PlayerCurrentLevel();
    for (const auto& gift : mirelGiftDatas) {
        // The loop runs on after a match. With five gifts, level 7 takes each in turn and ends
        // with the last one loaded. A level of five or less that no gift requires leaves the
        // earlier choice standing.
        if (gift->levelRequired == level || level > std::ssize(mirelGiftDatas)) {
            mirelGiftData = gift;
        }
    }
}

VariableBase& BalanceManager::LevelBase() {
    return *savedLevel.Body();
}

int BalanceManager::PlayerCurrentLevel() const {
    return savedLevel.Value();
}

void BalanceManager::SetPlayerCurrentLevel(int level) {
    savedLevel.SetValue(level);
}

} // namespace trovelle
