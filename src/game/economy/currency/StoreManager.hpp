#pragma once

#include "game/Common.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace trovelle {

/// Shows and sounds a payment.
class StoreManager : public Component {
public:
    void CurrencySpending(CurrencyType currencyType, Vec2 initialPos);

    DESCRIBED(StoreManager);
};

} // namespace trovelle
