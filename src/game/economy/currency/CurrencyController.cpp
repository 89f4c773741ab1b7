/*
 * Grants and takes amounts of the currencies in its table and answers questions about the player's
 * level. AddTo writes the new amount first and only then shows it with icons, sounds and
 * vibration, so a missing counter never costs the player the grant. Payments go through
 * TryBuyWith, which tests the balance and writes what is left in one call. The level methods pass
 * on to BalanceManager, and Awake ties the level variable's change event to onLevelUp.
 */
#include "game/economy/currency/CurrencyController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Search.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Time.hpp"
#include "game/economy/currency/CurrencyTarget.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/presentation/particles/ParticleController.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

namespace {

constexpr double jingleGapSeconds = 1.0;
constexpr int mostIcons = 15;
constexpr float iconGapSeconds = 0.05f;
constexpr float flightSeconds = 0.35f;

/// A balance is a count: a grant that would carry it past what an int holds, or below nothing, stops at the
/// limit, so that no reply can wrap coins round to a debt.
int Sum(CurrencyType currencyType, int amount, int change) {
    // Summed in 64 bits, where two ints cannot overflow, and then clamped: 2147483600 and 100
    // would make 2147483700 and give 2147483647, while 20 and -50 give 0.
    const int64_t sum = int64_t{amount} + change;
    const int kept = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
    if (kept != sum) {
        Log::Warning("{} {} added to {} would make {}; {} are kept", change, engine::EnumName(currencyType),
                     amount, sum, kept);
    }
    return kept;
}

} // namespace

DESCRIBE(CurrencyController, Component) {
    type.Field("currencies", &CurrencyController::currencies).Required();
}

void CurrencyController::Awake() {
    // SetLevel raises nothing itself; onLevelUp follows from the change event of the level
    // variable.
    BalanceManager::LevelBase().ChangeVariableEvent.Add(this, [this] { onLevelUp.Raise(); });
}

void CurrencyController::AddTo(CurrencyType currencyType, int amount, Vec2 initialPos,
                               const std::string& layerName, Ref<Node> overrideTarget) {
    const auto currency = GetCurrency(currencyType);
    // Both cases leave before the event is raised, so a dropped grant changes nothing, shows
    // nothing and is announced to nobody.
    if (!currency || (currencyType == CurrencyType::Exp && Level() >= MaxLevel())) {
        return;
    }
    onUpdateCurrency.Raise(currencyType);
    currency->SetAmount(Sum(currencyType, currency->Amount(), amount));

    const Ref<Node> target = overrideTarget ? overrideTarget : CurrencyTarget::Of(currencyType);
    // The amount is already written by now, so without a place to fly to only the icons and the
    // sounds are left out.
    if (!target) {
        return;
    }
    if (const auto icons = Zelt::ParticleController()) {
        // A grant of 3 asks for 3 steps and one of 200 for 15; zero still asks for 1.
        icons->TrySpawnBunchOnLayer({.steps = std::clamp(amount, 1, mostIcons), .delay = iconGapSeconds},
                                    initialPos, currency->Icon(), target, true, layerName);
    }
    StartRoutine(PlayCollectSounds(currency, amount));
}

// Takes its parameters by value because the coroutine goes on after AddTo has returned. A grant
// that comes less than a second after the last leading one skips the jingle and the vibration, but
// still plays its collect sounds.
Task<> CurrencyController::PlayCollectSounds(Ref<CurrencyClass> currency, int amount) {
    const bool leads = engine::Time::Now() - lastSound >= jingleGapSeconds;
    if (leads) {
        lastSound = engine::Time::Now();
        PlaySound("SFX_Coin_3");
    }
    co_await engine::Seconds(flightSeconds);
    // With an SFX_max of 5, an amount of 3 plays 3 sounds, 40 plays 5 and 0 plays 1.
    for (int left = std::max(1, std::min(amount, currency->SFX_max())); left > 0; --left) {
        currency->PlaySFXCollect();
        if (const auto haptics = MirelGameManager::VibrationsManager(); haptics && leads) {
            haptics->SelectionFeedback();
        }
        co_await engine::Seconds(currency->SFX_delay());
    }
}

bool CurrencyController::TryBuyWith(CurrencyType currencyType, int cost) {
    // A negative price would be a grant that no limit holds.
    if (cost < 0 || !CanBuyWith(currencyType, cost)) {
        return false;
    }
    // CanBuyWith has just shown that the currency exists and covers the cost, so the result cannot
    // fall below zero: 100 less 30 leaves 70.
    GetCurrency(currencyType)->SetAmount(GetAmount(currencyType) - cost);
    return true;
}

bool CurrencyController::CanBuyWith(CurrencyType currencyType, int cost) const {
    const auto currency = GetCurrency(currencyType);
    return currency && currency->Amount() >= cost;
}

int CurrencyController::GetAmount(CurrencyType currencyType) const {
    const auto currency = GetCurrency(currencyType);
    return currency ? currency->Amount() : 0;
}

Ref<CurrencyClass> CurrencyController::GetCurrency(CurrencyType currencyType) const {
    return engine::FirstOrEmpty(currencies, [&](const auto& each) { return each->Type() == currencyType; });
}

// Matches the id of the variable behind the amount, which is how a gacha product names its
// currency.
Ref<CurrencyClass> CurrencyController::GetCurrency(const engine::Guid& variable) const {
    return engine::FirstOrEmpty(
        currencies, [&](const auto& each) { return each->currencyVarBase().IdVariable() == variable; });
}

void CurrencyController::AddListener(const Callback<>& listener) {
    for (const auto& currency : currencies) {
        currency->currencyVarBase().ChangeVariableEvent.Add(listener);
    }
}

void CurrencyController::RemoveListener(const Callback<>& listener) {
    for (const auto& currency : currencies) {
        currency->currencyVarBase().ChangeVariableEvent.Remove(listener);
    }
}

int CurrencyController::Level() const {
    return MirelGameManager::BalanceManager()->PlayerCurrentLevel();
}

void CurrencyController::SetLevel(int level) {
    MirelGameManager::BalanceManager()->SetPlayerCurrentLevel(level);
}

int CurrencyController::MaxLevel() const {
    return MirelGameManager::BalanceManager()->PlayerLevel().Count();
}

int CurrencyController::CurrentExpPerLevel() const {
    return MirelGameManager::BalanceManager()->PlayerLevel().Clamped(Level()).exp;
}

} // namespace trovelle
