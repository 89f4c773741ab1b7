/*
 * Holds a reward in owed and pays it when the screen is accepted, leaves the navigation stack, or
 * the game is paused or quit. Each of these paths swaps owed for an empty reward as it takes it,
 * so the ones that follow find nothing to pay.
 */
#include "game/economy/rewardscreens/RewardPopup.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/WorldPoint.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(RewardPopup, ModalWithClosePopup) {
    type.Field("SFXReward", &RewardPopup::SFXReward).Names(engine::AssetKind::Sound);
    type.Method("PlaySFX", &RewardPopup::PlaySFX);
}

void RewardPopup::Awake() {
    ModalWithClosePopup::Awake();
    onLeftStack.Add(this, [this] { Pay(std::exchange(owed, {})); });
}

void RewardPopup::OnAcceptButton() {
    if (!IsShown()) {
        return;
    }
    // Taken out before the closing, because the handler added in Awake pays whatever is still owed
    // when the popup leaves the stack. Payment is thus kept until after OnAccepted.
    const Reward reward = std::exchange(owed, {});
    ModalWithClosePopup::OnAcceptButton();
    OnAccepted();
    Pay(reward);
}

void RewardPopup::OnBackKey() {
    acceptButton->Click();
}

void RewardPopup::PlaySFX() const {
    PlaySound(SFXReward);
}

// A game in the background may be ended without another word.
void RewardPopup::OnApplicationPause(bool paused) {
    if (paused) {
        OnApplicationQuit();
    }
}

void RewardPopup::OnApplicationQuit() {
    Pay(std::exchange(owed, {}));
    // The save that is written on quitting may have gone out already.
    SaveManager::Serialize();
}

void RewardPopup::Pay(const Reward& reward) const {
    reward.Pay(WorldPointOf(acceptButton->GetNode()));
}

void RewardPopup::Reward::Pay(Vec2 from) const {
    using enum CurrencyType;
    for (const auto& [currency, amount] :
         {std::pair(SoftCurrency01, coins), {HardCurrency01, gems}, {Exp, xp}}) {
        // An emptied reward has zero amounts and no item, so paying it changes nothing.
        if (amount > 0) {
            MirelGameManager::CurrencyController()->AddTo(currency, amount, from);
        }
    }
    if (item) {
        item->AddAmount(1);
    }
}

} // namespace trovelle
