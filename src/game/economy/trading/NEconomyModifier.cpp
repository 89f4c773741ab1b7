/*
 * Picks the rule in force from a list and applies it to a set of costs.
 */
#include "game/economy/trading/NEconomyModifier.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(NEconomyModifier) {
    type.Field("name", &NEconomyModifier::name);
    type.Field("available", &NEconomyModifier::available);
    type.Field("costAdditive", &NEconomyModifier::costAdditive);
    type.Field("costPriceMultiplier", &NEconomyModifier::costPriceMultiplier);
    type.Field("costAdditiveAmount", &NEconomyModifier::costAdditiveAmount);
    type.Field("timeLapse", &NEconomyModifier::timeLapse);
    type.Field("variable", &NEconomyModifier::variable);
}

// Works on its own copy, so the caller's costs stay as they were. The addition and the multiplier
// exclude each other: a cost of 15 with multiplier 0.5 gives 7.5, cut to 7.
std::vector<double> NEconomyModifier::GetPrices(std::vector<double> costs) const {
    for (double& cost : costs) {
        cost = std::trunc(costAdditive ? cost + costAdditiveAmount : cost * costPriceMultiplier);
    }
    return costs;
}

const NEconomyModifier* NEconomyModifier::LastHolding(std::span<const NEconomyModifier> modifiers,
                                                      engine::DateTime date) {
    // Searching from the back lets later rules override earlier ones. The result points into the
    // caller's list and lasts only as long as that list does.
    const auto last = std::find_if(modifiers.rbegin(), modifiers.rend(),
                                   [date](const auto& modifier) { return modifier.Evaluate(date); });
    return last == modifiers.rend() ? nullptr : &*last;
}

} // namespace trovelle
