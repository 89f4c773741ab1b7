/*
 * Flowchart commands that give the player a chosen item, a random item or the pay for a story
 * beat. All three hand the reward to DelayedReward::Present and then continue the block. They
 * differ in who waits: GiveRandomInventory holds the block for its delay, while GiveStoryRewards
 * passes the delay on with the reward.
 */
#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/rewardscreens/DelayedReward.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// Gives the player one of an item.
class GiveInventoryCommand : public engine::Command {
    void OnEnter() override {
        DelayedReward::Present({.item = item}, {});
        Continue();
    }

    Ref<InventoryItemData> item;

    DESCRIBED(GiveInventoryCommand);
};

DESCRIBE(GiveInventoryCommand, engine::Command) {
    type.Field("item", &GiveInventoryCommand::item).Required();
}

/// Waits a moment, and gives the player one item of a list.
class GiveRandomInventory : public engine::Command {
    // The block stands still during the delay, since Continue is not called until Give.
    void OnEnter() override { MirelGameManager::WaitToSeconds(delay, {this, &GiveRandomInventory::Give}); }

    void Give() {
        // The item is drawn when the delay is over, and anew on each run.
        DelayedReward::Present({.item = engine::Random::Pick(randomItems)}, {});
        Continue();
    }

    std::vector<Ref<InventoryItemData>> randomItems;
    float delay = 0;

    DESCRIBED(GiveRandomInventory);
};

DESCRIBE(GiveRandomInventory, engine::Command) {
    type.Field("randomItems", &GiveRandomInventory::randomItems).Required();
    type.Field("delay", &GiveRandomInventory::delay);
}

/// Pays for the beat that a neighbour's story is at. The block goes on while the delay runs.
class GiveStoryRewards : public engine::Command {
    void OnEnter() override {
        const std::string id = variableNeighborID.Value();
        const auto neighbor = MirelGameManager::NeighborsManager()->GetNeighborData(id);
        // An unknown neighbour counts as beat 0, and the reward is still looked up with the id as
        // given.
        const int beat = neighbor ? neighbor->NeighborSave().Friendship.StoryBeat() : 0;
        if (const auto* reward = MirelGameManager::BalanceManager()->GetStoryReward(id, beat)) {
            // An itemID of 0 or less means that the beat pays no item; coins, gems and experience
            // are presented all the same.
            const auto item = reward->itemID > 0 ? InventoryDatabase::GetItemByID(reward->itemID) : nullptr;
            // The delay belongs to the reward and not to the block, and xpAtOnce is set for the
            // experience.
            DelayedReward::Present({.coins = reward->coinsReward,
                                    .gems = reward->gemsRewards,
                                    .xp = reward->experience,
                                    .item = item},
                                   {.delay = delay, .xpAtOnce = true});
        } else {
            Log::Error("Fail to obtain reward data from {} and story beat {}", id, beat);
        }
        // Reached with or without a reward, so missing balance data is logged but does not hold up
        // the conversation.
        Continue();
    }

    engine::TextSource variableNeighborID;
    float delay = 0;

    DESCRIBED(GiveStoryRewards);
};

DESCRIBE(GiveStoryRewards, engine::Command) {
    type.Field("variableNeighborID", &GiveStoryRewards::variableNeighborID);
    type.Field("delay", &GiveStoryRewards::delay);
}

} // namespace trovelle
