#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace trovelle {

class InventoryItemData;

/// A button that pays a reward for an advert a few times, then locks itself and counts down to its refill.
class AdUses : public Component {
public:
    void Validate(engine::Problems& problems) const override;

protected:
    void Start() override;
    virtual void GiveReward() {}
    virtual void OnTimeTick();
    virtual bool TimeHasPassed(engine::DateTime target) const;
    virtual void SetAvailable(bool flag);

    int maxUses = 1;
    Ref<engine::Button> adButton;

private:
    void CheckTime();
    void OnClick();
    void SpendUse();
    void ShowUses();
    /// The uses left, as many as a cycle has at most, whatever the save says.
    int UsesLeft() const;

    /// Otherwise a click pays at once.
    bool useAd = true;
    int refreshHours = 1;
    std::string adPlacement;
    // The parents of these two are shown by turns.
    Ref<engine::Text> countDown;
    Ref<engine::Text> usesText;
    Ref<Node> countDownButton;
    /// When the lock ends.
    PersistentVariable<engine::DateTime> lastTimeVar;
    /// The uses that are left.
    PersistentVariable<int> usesVar;

    DESCRIBED(AdUses);
};

/// An advert button that pays in a currency, and has a face for each of its states.
class AdCoinsStore : public AdUses {
private:
    void Start() override;
    void GiveReward() override;
    void SetAvailable(bool flag) override;

    CurrencyType currency = CurrencyType::SoftCurrency01;
    int amount = 0;
    Ref<engine::Text> disableUsesText;
    Ref<Node> enableCont;
    Ref<Node> disableCont;

    DESCRIBED(AdCoinsStore);
};

/// An advert button that gives one of an item.
class AdInventoryAdUses : public AdUses {
private:
    void GiveReward() override;

    Ref<InventoryItemData> inventoryReward;

    DESCRIBED(AdInventoryAdUses);
};

} // namespace trovelle
