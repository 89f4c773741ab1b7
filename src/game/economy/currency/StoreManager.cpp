#include "game/economy/currency/StoreManager.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(StoreManager, Component) {}

void StoreManager::CurrencySpending(CurrencyType, Vec2) {
    // TODO(ParticlesManager): play "VFX_CurrencyCoins" or "VFX_CurrencyShards", and the sound "SFX_Coin_3".
}

} // namespace trovelle
