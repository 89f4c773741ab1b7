/*
 * Fills a reward screen piece by piece. The setters for coins, gems, experience and the item write
 * their part of the inherited owed and show it on a display; the granting itself is left to
 * RewardPopup. When the player accepts, OnAccepted signals the tutorial if it is unfinished and
 * turns the HUD on, before the payment is made.
 */
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

DESCRIBE(UnlockedItemsMirelBFD, RewardPopup) {
    type.Field("heartDisplay", &UnlockedItemsMirelBFD::heartDisplay).Required();
    type.Field("gemsDisplay", &UnlockedItemsMirelBFD::gemsDisplay).Required();
    type.Field("xpDisplay", &UnlockedItemsMirelBFD::xpDisplay).Required();
    type.Field("currentRewardDisplay", &UnlockedItemsMirelBFD::currentRewardDisplay).Required();
    type.Field("itemName", &UnlockedItemsMirelBFD::itemName).Required();
    type.Field("spriteCard", &UnlockedItemsMirelBFD::spriteCard).Required();
    type.Field("spriteToShow", &UnlockedItemsMirelBFD::spriteToShow).Required();
    type.Field("spriteName", &UnlockedItemsMirelBFD::spriteName).Required();
    type.Method("ClosePopup", &UnlockedItemsMirelBFD::ClosePopup);
    type.Method("TriggerAction", &UnlockedItemsMirelBFD::TriggerAction);
}

void UnlockedItemsMirelBFD::SetCoins(int coinReward) {
    // Replaces the amount instead of adding to it: 20 followed by 30 owes 30.
    owed.coins = coinReward;
    heartDisplay->ShowAmount(coinReward);
}

void UnlockedItemsMirelBFD::setGems(int gemReward) {
    owed.gems = gemReward;
    gemsDisplay->ShowAmount(gemReward);
}

void UnlockedItemsMirelBFD::setXP(int xpReward) {
    owed.xp = xpReward;
    xpDisplay->ShowAmount(xpReward);
}

void UnlockedItemsMirelBFD::SetItem(const std::string& id) {
    // Text that is no number is looked up as id 0. If no item is found, owed.item is null, the
    // card is not turned on, and the other rewards are still paid.
    owed.item = InventoryDatabase::GetItemByID(engine::ParseInt(id).value_or(0));
    if (!owed.item) {
        Log::Error("The reward \"{}\" is no item", id);
        return;
    }
    currentRewardDisplay->SetActive(true);
    // An item that the display cannot show in its usual way appears as its icon alone.
    if (!currentRewardDisplay->ShowItem(*owed.item)) {
        currentRewardDisplay->SetKeyItem(owed.item->Icon());
    }
    const std::string& key = owed.item->DataName();
    itemName->SetText(Localization::KeyExist(key) ? Localization::Get(key) : std::string());
}

void UnlockedItemsMirelBFD::SetSprite(Ref<engine::Picture> sprite, std::string_view name) {
    spriteCard->SetActive(true);
    spriteToShow->SetPicture(sprite);
    spriteName->SetText(name);
}

void UnlockedItemsMirelBFD::ClosePopup() {
    // Cleared before the pop, because the handler for leaving the stack pays whatever is still
    // owed. Coins, gems and experience stay in owed for that handler.
    owed.item = nullptr;
    controller->PopNavigationItem();
}

void UnlockedItemsMirelBFD::OnAccepted() {
    if (!MirelTutorialController::AllBlocksFinished()) {
        TriggerAction();
    }
    if (const auto hud = MirelGameManager::MainHud()) {
        hud->ToggleHud(true);
    }
}

} // namespace trovelle
