/*
 * Shows the open letter with its sender, text, photo and gift, and pays the gift when it is
 * claimed. The controller destroys the letter shown before and creates a new one from the
 * template, whose Init fills the fields, wires the buttons and adds a reward cell for each
 * unclaimed reward. Claiming passes the rewards to the reveal popup, then runs the caller's
 * callback, which records the claim. The item's own list of rewards decides whether there is still
 * something to pay.
 */
#include "game/phone/mailbox/MessageListItem.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/rewardscreens/UnlockedItemsMirelBFD.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/progression/level/ItemUnlockDisplay.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// One reward of a letter.
class RewardItem : public Component {
public:
    // Coins and premium show an icon with an amount, while furniture and outfits are looked up by
    // id. Food matches neither branch and leaves the cell as the template has it.
    void SetCurrencyIcon(const MessageRewardData& reward) {
        if (reward.rewardType == DailyRewardType::Coins || reward.rewardType == DailyRewardType::Premium) {
            itemUnlock->SetKeyItem(drs->GetSprite(reward.rewardType));
            itemUnlock->SetQuantity(reward.rewardAmount);
        } else if (reward.rewardType != DailyRewardType::Food) {
            SelectItem(reward.rewardId);
        }
    }

private:
    void SelectItem(const std::string& id) {
        // An id that is not a number is looked up as 0, and when no item is found the cell stays
        // unchanged.
        if (const auto item = InventoryDatabase::GetItemByID(engine::ParseInt(id).value_or(0))) {
            itemUnlock->ShowItem(*item);
        }
    }

    Ref<DailyRewardSprites> drs;
    Ref<ItemUnlockDisplay> itemUnlock;

    DESCRIBED(RewardItem);
};

DESCRIBE(RewardItem, Component) {
    type.Field("drs", &RewardItem::drs).Required();
    type.Field("itemUnlock", &RewardItem::itemUnlock).Required();
}

/// The row of a letter's rewards. A letter kept in the cloud may bring more than the reader has room for side
/// by side, so the row slides within its box rather than running out of it.
class RewardContainer : public Component {
public:
    // Adds a cell and removes none, so the row must start empty, as it does in a newly created
    // letter.
    void AddRewardItem(const MessageRewardData& reward) {
        engine::Instantiate(cellTemplate, cells)->SetCurrencyIcon(reward);
    }

private:
    Ref<RewardItem> cellTemplate;
    Ref<engine::Node> cells;

    DESCRIBED(RewardContainer);
};

DESCRIBE(RewardContainer, Component) {
    type.Field("cellTemplate", &RewardContainer::cellTemplate).Required();
    type.Field("cells", &RewardContainer::cells).Required();
}

DESCRIBE(MessageListItem, Component) {
    type.Field("messageText", &MessageListItem::messageText).Required();
    type.Field("fromChar", &MessageListItem::fromChar).Required();
    type.Field("charImages", &MessageListItem::charImages).Required();
    type.Field("charPortrait", &MessageListItem::charPortrait).Required();
    type.Field("rewardContainerGO", &MessageListItem::rewardContainerGO).Required();
    type.Field("claimButtonGO", &MessageListItem::claimButtonGO).Required();
    type.Field("heartL", &MessageListItem::heartL).Required();
    type.Field("heartR", &MessageListItem::heartR).Required();
    type.Field("PhotoMemoryTemplate", &MessageListItem::PhotoMemoryTemplate).Required();
    type.Field("imageMemory", &MessageListItem::imageMemory).Required();
    type.Field("deleteButton", &MessageListItem::deleteButton).Required();
}

// Meant to run once on a new instance: it adds listeners and reward cells without removing earlier
// ones.
void MessageListItem::Init(const MailBoxMessageSaveData& letter, Callback<> claim, Callback<> remove) {
    fromChar->SetOutsideText(letter.SenderName());
    messageText->SetOutsideText(letter.Content());
    charPortrait->SetPicture(charImages->GetPortrait(letter.character));

    const auto photo = letter.image.empty() ? nullptr : engine::Picture::Find(letter.image);
    // Follows the picture found rather than the key, so the frame is also hidden when the lookup
    // gives nothing.
    PhotoMemoryTemplate->SetActive(bool(photo));
    imageMemory->SetPicture(photo);

    // Copied only while the gift is waiting. For a letter already claimed the list stays empty, so
    // no cells are made and ClaimGift has nothing to pay.
    if (letter.HasGift()) {
        rewards = letter.rewards;
    }
    ShowGift(letter.HasGift());
    for (const MessageRewardData& reward : rewards) {
        rewardContainerGO->AddRewardItem(reward);
    }
    onClaim = std::move(claim);
    claimButtonGO->onClick.Add(this, &MessageListItem::ClaimGift);
    deleteButton->onClick.Add(std::move(remove));
}

void MessageListItem::ShowGift(bool waiting) const {
    rewardContainerGO->SetActive(waiting);
    claimButtonGO->SetActive(waiting);
}

void MessageListItem::ClaimGift() {
    // A second press ends here, because the first one emptied the list.
    if (rewards.empty()) {
        return;
    }
    Log::Info("CLaim GIFT");
    const auto popup = MirelGameManager::MainHud()
                           ->CallModalPopupWithName("UnlockItemsMirelGiftBFP", false)
                           .As<UnlockedItemsMirelBFD>();
    // The member is emptied before the first reward is paid, so a claim that came in during the
    // loop would find nothing. The loop runs over the old list, which lives until it ends.
    for (const MessageRewardData& reward : std::exchange(rewards, {})) {
        if (reward.rewardType == DailyRewardType::Coins) {
            popup->SetCoins(reward.rewardAmount);
        } else if (reward.rewardType == DailyRewardType::Premium) {
            popup->setGems(reward.rewardAmount);
        } else {
            popup->SetItem(reward.rewardId);
        }
    }
    // The mailbox saves the claimed flag here. Without it the letter would offer its gift again
    // the next time it is opened.
    onClaim();
    ShowGift(false);
    heartL->SetActive(true);
    heartR->SetActive(true);
}

DESCRIBE(CharacterMessagesController, Component) {
    type.Field("messageTemplate", &CharacterMessagesController::messageTemplate).Required();
    type.Field("messagesContainer", &CharacterMessagesController::messagesContainer).Required();
}

void CharacterMessagesController::DisplayMessages(const MailBoxMessageSaveData& letter, Callback<> claim,
                                                  Callback<> remove) {
    // Clearing first keeps a single letter in the panel, and takes the old letter's listeners and
    // rewards away with it.
    Clear();
    engine::Instantiate(messageTemplate, messagesContainer)
        ->Init(letter, std::move(claim), std::move(remove));
}

} // namespace trovelle
