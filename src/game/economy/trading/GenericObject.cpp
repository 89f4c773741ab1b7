/*
 * Works out what a catalogue entry costs and whether it is on offer at a given date, from its own
 * list of modifiers. Availability and price read that list from opposite ends, so two different
 * modifiers can decide them. A store consults these rules only when none of its own applies.
 */
#include "game/economy/trading/GenericObject.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Search.hpp"
#include "game/economy/trading/TradingManager.hpp"

namespace trovelle {

DESCRIBE(GenericObject, DataAsset) {
    type.Field("available", &GenericObject::available);
    type.Field("costAmmounts", &GenericObject::costAmmounts);
    type.Field("costCurrencies", &GenericObject::costCurrencies);
    type.Field("modifiers", &GenericObject::modifiers);
}

// The reference is to this entry's own list or to the one the manager returns, so costs pair with
// currencies by position in either case.
const std::vector<NCurrency>& GenericObject::Currencies() const {
    return costCurrencies.empty() ? TradingManager::GetDefaultCurrencies() : costCurrencies;
}

std::vector<double> GenericObject::CurrencyValues() const {
    std::vector<double> balances;
    std::ranges::transform(Currencies(), std::back_inserter(balances), &NCurrency::GetValue);
    return balances;
}

bool GenericObject::isAvailable(engine::DateTime date) const {
    // If two modifiers hold, the first withdrawing the entry and the second halving its price, the
    // entry is unavailable although GetPurchasePrices gives the halved price.
    const auto* first =
        engine::FirstOrNull(modifiers, [date](const auto& each) { return each.Evaluate(date); });
    return available && (!first || first->available);
}

const NEconomyModifier* GenericObject::GetModifier(engine::DateTime date) const {
    return NEconomyModifier::LastHolding(modifiers, date);
}

std::vector<double> GenericObject::GetPurchasePrices(engine::DateTime date) const {
    const NEconomyModifier* modifier = GetModifier(date);
    return modifier ? modifier->GetPrices(costAmmounts) : costAmmounts;
}

int GenericObject::GetPurchasePrice(engine::DateTime date) const {
    // Needs at least one cost, and drops any fraction of the first.
    return static_cast<int>(GetPurchasePrices(date).front());
}

void GenericObject::Validate(engine::Problems& problems) const {
    // Payment walks costs and currencies in step, so the two counts must match.
    if (costAmmounts.size() != Currencies().size()) {
        problems.Add("it has {} costs for {} currencies", costAmmounts.size(), Currencies().size());
    }
}

} // namespace trovelle
