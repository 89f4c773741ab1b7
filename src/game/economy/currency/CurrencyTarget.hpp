#pragma once

#include "game/Common.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace trovelle {

/// Marks the icon of a counter as the place to which grants of its currency fly.
class CurrencyTarget : public Component {
public:
    /// The one that was shown last, or else the first; empty when the currency has no counter.
    static Ref<Node> Of(CurrencyType currencyType);

private:
    void OnEnable() override;

    CurrencyType currency = CurrencyType::SoftCurrency01;

    DESCRIBED(CurrencyTarget);
};

} // namespace trovelle
