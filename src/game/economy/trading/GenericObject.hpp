#pragma once

#include "game/economy/trading/NCurrency.hpp"
#include "game/economy/trading/NEconomyModifier.hpp"

namespace trovelle {

/// An entry of the catalogue: something with a cost in one or more currencies.
class GenericObject : public DataAsset {
public:
    /// The number by which stores list it.
    virtual int index() const = 0;
    virtual const std::string& name() const = 0;

    /// Its own, or else the catalogue's defaults.
    const std::vector<NCurrency>& Currencies() const;
    /// The player's balance in each of them.
    std::vector<double> CurrencyValues() const;
    /// The cost in each of them before any modifier.
    const std::vector<double>& CostAmmounts() const { return costAmmounts; }
    int costAmmount() const { return static_cast<int>(costAmmounts.front()); }
    /// For this run of the game only.
    void SetCostAmmount(int amount) { costAmmounts.front() = amount; }

    /// Whether it may be offered at all, whatever the modifiers say.
    bool Available() const { return available; }
    /// The first of its modifiers that holds decides.
    bool isAvailable(engine::DateTime date) const;
    /// The last of its modifiers that holds, which sets the price; null when none does.
    const NEconomyModifier* GetModifier(engine::DateTime date) const;
    std::vector<double> GetPurchasePrices(engine::DateTime date) const;
    int GetPurchasePrice(engine::DateTime date) const;

    void Validate(engine::Problems& problems) const override;

private:
    bool available = true;
    std::vector<double> costAmmounts = {0};
    std::vector<NCurrency> costCurrencies;
    std::vector<NEconomyModifier> modifiers;

    DESCRIBED(GenericObject);
};

} // namespace trovelle
