#pragma once

#include "game/economy/rewardscreens/RewardPopup.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class ItemUnlockDisplay;

/// The general reward screen. It shows what its setters were given, and grants that when it goes.
class UnlockedItemsMirelBFD : public RewardPopup {
public:
    /// Raised on accepting, before the grant, while the opening tutorial runs.
    static inline Global<Event<>> OnActionTriggeredTutorial;

    void SetCoins(int coinReward);
    void setGems(int gemReward);
    void setXP(int xpReward);
    /// One of the inventory item with this id, on a card with its name.
    void SetItem(const std::string& id);
    /// A picture that grants nothing, on a card with the name of what it shows.
    void SetSprite(Ref<engine::Picture> sprite, std::string_view name = {});

    /// Closes it without granting the item.
    void ClosePopup();
    void TriggerAction() const { OnActionTriggeredTutorial->Raise(); }

private:
    void OnAccepted() override;

    Ref<ItemUnlockDisplay> heartDisplay;
    Ref<ItemUnlockDisplay> gemsDisplay;
    Ref<ItemUnlockDisplay> xpDisplay;
    Ref<ItemUnlockDisplay> currentRewardDisplay;
    Ref<engine::Text> itemName;
    Ref<Node> spriteCard;
    Ref<engine::Image> spriteToShow;
    Ref<engine::Text> spriteName;

    DESCRIBED(UnlockedItemsMirelBFD);
};

} // namespace trovelle
