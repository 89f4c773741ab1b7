#pragma once

#include <span>

#include "game/economy/trading/NTimeModifier.hpp"
#include "game/economy/trading/NVarModifier.hpp"

namespace trovelle {

/// Changes a price, or withdraws something from sale, while its condition holds.
struct NEconomyModifier {
    /// A label for the author.
    std::string name;
    bool available = true;
    /// Whether the amount is added to each cost, rather than the multiplier applied.
    bool costAdditive = false;
    float costPriceMultiplier = 1;
    float costAdditiveAmount = 0;
    NTimeModifier timeLapse;
    NVarModifier variable;

    bool Evaluate(engine::DateTime date) const { return timeLapse.Evaluate(date) && variable.Evaluate(); }
    /// Whole numbers, cut towards zero.
    std::vector<double> GetPrices(std::vector<double> costs) const;

    /// Null when none of them holds.
    static const NEconomyModifier* LastHolding(std::span<const NEconomyModifier> modifiers,
                                               engine::DateTime date);

    DESCRIBED(NEconomyModifier);
};

} // namespace trovelle
