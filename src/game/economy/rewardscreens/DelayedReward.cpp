/*
 * Opens the reward screen for a reward, at once or after a delay. For a delay it creates a node
 * under the game manager's, whose component holds the reward in owed while a coroutine waits; the
 * screen then takes the reward over and the node is destroyed. The coroutine and the pause and
 * quit handlers all empty the same field, so whichever comes first leaves nothing for the others.
 */
#include "game/economy/rewardscreens/DelayedReward.hpp"

#include "engine/Describe.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(DelayedReward, Component) {}

void DelayedReward::Present(const RewardPopup::Reward& reward, Manner manner) {
    if (manner.delay <= 0) {
        Show(reward, manner.xpAtOnce);
        return;
    }
    const auto delayed =
        Node::Create("DelayedReward", MirelGameManager::Instance()->GetNode())->AddComponent<DelayedReward>();
    delayed->owed = reward;
    delayed->Spawn(delayed->Waiting(manner));
}

Task<> DelayedReward::Waiting(Manner manner) {
    if (manner.holdsTouches) {
        MirelGameManager::MainHud()->TurnOnBlockScreen();
    }
    co_await engine::Seconds(manner.delay);
    if (manner.holdsTouches) {
        MirelGameManager::MainHud()->TurnOffBlockScreen();
    }
    // Empty if a pause has already paid the reward during the wait. No screen opens then, and only
    // the node is cleaned up.
    if (const auto reward = std::exchange(owed, {})) {
        Show(*reward, manner.xpAtOnce);
    }
    GetNode().Destroy();
}

void DelayedReward::Show(RewardPopup::Reward reward, bool xpAtOnce) {
    const auto popup = MirelGameManager::MainHud()
                           ->CallModalPopupWithName("UnlockItemsMirelGiftBFP", false)
                           .As<UnlockedItemsMirelBFD>();
    // Experience that is given at once goes straight to the currency controller and is kept from
    // the popup, which would otherwise pay it again on accepting.
    if (reward.xp > 0 && xpAtOnce) {
        const Vec2 middleOfView = MirelGameManager::CameraController()->Position();
        MirelGameManager::CurrencyController()->AddTo(CurrencyType::Exp, reward.xp, middleOfView, "WorldUI");
    } else if (reward.xp > 0) {
        popup->setXP(reward.xp);
    }
    if (reward.coins > 0) {
        popup->SetCoins(reward.coins);
    }
    if (reward.gems > 0) {
        popup->setGems(reward.gems);
    }
    if (reward.item) {
        popup->SetItem(std::to_string(reward.item->ID()));
    }
}

// A game in the background may be ended without another word.
void DelayedReward::OnApplicationPause(bool paused) {
    if (paused) {
        OnApplicationQuit();
    }
}

void DelayedReward::OnApplicationQuit() {
    if (const auto reward = std::exchange(owed, {})) {
        reward->Pay(MirelGameManager::CameraController()->Position());
        SaveManager::Serialize();
    }
}

} // namespace trovelle
