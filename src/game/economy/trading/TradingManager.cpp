/*
 * Keeps no state of its own: each call asks the asset loader afresh, with the currencies read from
 * the trading asset and the store search run over the list that Stores has just loaded.
 */
#include "game/economy/trading/TradingManager.hpp"

#include "engine/assets/Assets.hpp"
#include "engine/base/Search.hpp"

namespace trovelle {

Ref<TradingObject> TradingManager::tradingObject() {
    return engine::Assets::Require<TradingObject>("Stores/Trading");
}

const std::vector<NCurrency>& TradingManager::GetDefaultCurrencies() {
    return tradingObject()->DefaultCurrencies();
}

std::vector<Ref<NStoreObject>> TradingManager::Stores() {
    return engine::Assets::LoadAll<NStoreObject>("Stores");
}

Ref<NStoreObject> TradingManager::GetStore(std::string_view name) {
    return engine::FirstOrEmpty(Stores(), [name](const auto& store) { return store->StoreName() == name; });
}

} // namespace trovelle
