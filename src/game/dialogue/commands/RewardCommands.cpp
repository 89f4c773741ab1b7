#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/flowchart/Command.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/popups/UnlockedItemsMirelBFD.hpp"
#include "game/neighbourhood/roster/NeighborData.hpp"
#include "game/neighbourhood/roster/NeighborsManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

/// It grants what it shows when it goes.
Ref<UnlockedItemsMirelBFD> OpenRewardPopup() {
    return MirelGameManager::MainHud()
        ->CallModalPopupWithName("UnlockItemsMirelGiftBFP", false)
        ->GetComponent<UnlockedItemsMirelBFD>();
}

void Present(const InventoryItemData& item) {
    OpenRewardPopup()->SetItem(engine::ToText(item.ID()));
}

void Present(const StoryBeatRewardDataDefinition& reward) {
    const auto popup = OpenRewardPopup();
    if (reward.experience > 0) {
        const Vec2 middleOfView = MirelGameManager::CameraController()->Position();
        MirelGameManager::CurrencyController()->AddTo(CurrencyType::Exp, reward.experience, middleOfView,
                                                      "WorldUI");
    }
    if (reward.coinsReward > 0) {
        popup->SetCoins(reward.coinsReward);
    }
    if (reward.gemsRewards > 0) {
        popup->setGems(reward.gemsRewards);
    }
    if (reward.itemID > 0) {
        popup->SetItem(engine::ToText(reward.itemID));
    }
}

} // namespace

/// Gives the player one of an item.
class GiveInventoryCommand : public engine::Command {
    void OnEnter() override {
        Present(*item);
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
    void OnEnter() override { MirelGameManager::WaitToSeconds(delay, {this, &GiveRandomInventory::Give}); }

    void Give() {
        Present(*engine::Random::Pick(randomItems));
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
        const int beat = neighbor ? neighbor->NeighborSave().Friendship.StoryBeat() : 0;
        if (const auto* reward = MirelGameManager::BalanceManager()->GetStoryReward(id, beat)) {
            // The reward must still come if the flowchart goes with its zone meanwhile.
            MirelGameManager::WaitToSeconds(delay, Callback<>::Unowned([row = *reward] { Present(row); }));
        } else {
            Log::Error("Fail to obtain reward data from {} and story beat {}", id, beat);
        }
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
