/*
 * Plays a particle effect and the coin sound at a payment, and changes no balance.
 */
#include "game/economy/currency/StoreManager.hpp"

#include "engine/Describe.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

DESCRIBE(StoreManager, Component) {}

void StoreManager::CurrencySpending(CurrencyType currencyType, Vec2 initialPos) {
    // Every currency other than SoftCurrency01 gets the shards effect, Exp included.
    const char* effect =
        currencyType == CurrencyType::SoftCurrency01 ? "VFX_CurrencyCoins" : "VFX_CurrencyShards";
    MirelGameManager::ParticlesManager()->PlayParticleInPos(effect, initialPos);
    PlaySound("SFX_Coin_3");
}

} // namespace trovelle
