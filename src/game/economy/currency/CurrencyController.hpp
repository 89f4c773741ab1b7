#pragma once

#include "game/economy/currency/CurrencyClass.hpp"

namespace trovelle {

/// Grants and takes coins, shards and experience, and knows the player's level. All of it lives in the save.
class CurrencyController : public Component {
public:
    /// Raised by every write of the level.
    Event<> onLevelUp;
    /// Raised by AddTo, just before the amount changes.
    Event<CurrencyType> onUpdateCurrency;

    /// Icons fly from the point of the world to the currency's counter, or to the given target, on the
    /// sorting layer "OverUI" or "WorldUI". Experience beyond the highest level is dropped.
    void AddTo(CurrencyType currencyType, int amount, Vec2 initialPos = {},
               const std::string& layerName = "OverUI", Ref<Node> overrideTarget = {});
    bool TryBuyWith(CurrencyType currencyType, int cost);
    bool CanBuyWith(CurrencyType currencyType, int cost) const;
    int GetAmount(CurrencyType currencyType) const;

    /// Empty for one that is not in the table.
    Ref<CurrencyClass> GetCurrency(CurrencyType currencyType) const;
    Ref<CurrencyClass> GetCurrency(const engine::Guid& variable) const;
    Ref<CurrencyClass> Experience() const { return GetCurrency(CurrencyType::Exp); }

    /// The listener is called after each write of any currency.
    void AddListener(const Callback<>& listener);
    void RemoveListener(const Callback<>& listener);

    int Level() const;
    void SetLevel(int level);
    int MaxLevel() const;
    /// What it takes to pass the present level.
    int CurrentExpPerLevel() const;

private:
    int WakeOrder() const override { return -1; }
    void Awake() override;
    Task<> PlayCollectSounds(Ref<CurrencyClass> currency, int amount);

    std::vector<Ref<CurrencyClass>> currencies;
    double lastSound = 0;

    DESCRIBED(CurrencyController);
};

} // namespace trovelle
