#pragma once

#include "game/economy/trading/NStoreObject.hpp"
#include "game/economy/trading/TradingObject.hpp"

namespace trovelle {

/// Serves the catalogue, and the stores: every NStoreObject under "Stores/".
class TradingManager {
public:
    static Ref<TradingObject> tradingObject();
    static const std::vector<NCurrency>& GetDefaultCurrencies();
    static std::vector<Ref<NStoreObject>> Stores();
    /// Empty when no store has that name.
    static Ref<NStoreObject> GetStore(std::string_view name);
};

} // namespace trovelle
