#include "game/presentation/hud/CurrencyUIController.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

/// How long the icons of a grant fly before they reach the counter.
constexpr double flightSeconds = 0.55;
constexpr float countSeconds = 0.6f;

} // namespace

DESCRIBE(CurrencyUIController, Component) {
    type.Field("coinsText", &CurrencyUIController::coinsText);
    type.Field("cashText", &CurrencyUIController::cashText);
}

void CurrencyUIController::OnEnable() {
    const auto currencies = MirelGameManager::CurrencyController();
    if (!currencies) {
        return;
    }
    currencies->AddListener({this, &CurrencyUIController::UpdateUI});
    counters = {{.currency = CurrencyType::SoftCurrency01, .text = coinsText},
                {.currency = CurrencyType::HardCurrency01, .text = cashText}};
    for (Counter& counter : counters) {
        counter.Show(currencies->GetAmount(counter.currency));
    }
}

void CurrencyUIController::Start() {
    if (counters.empty()) {
        OnEnable();
    }
}

void CurrencyUIController::OnDisable() {
    StopAllRoutines();
    counters.clear();
    if (const auto currencies = MirelGameManager::CurrencyController()) {
        currencies->RemoveListener({this, &CurrencyUIController::UpdateUI});
    }
}

void CurrencyUIController::UpdateUI() {
    for (size_t index = 0; index < counters.size(); ++index) {
        Counter& counter = counters[index];
        // Even when the balance is back at what is shown, the old count is heading somewhere else.
        counter.counting.Stop();
        const int amount = MirelGameManager::CurrencyController()->GetAmount(counter.currency);
        if (amount != counter.shown) {
            counter.counting = StartRoutine(Count(index, amount));
        }
    }
}

// The counter is found again after each wait, since the list is emptied when the counters stop listening.
Task<> CurrencyUIController::Count(size_t index, int after) {
    const int before = counters.at(index).shown;
    if (after - before >= 2) {
        co_await engine::Seconds(flightSeconds);
    }
    for (double elapsed = 0; elapsed < countSeconds; elapsed += engine::Time::Delta()) {
        counters.at(index).Show(static_cast<int>(before + elapsed / countSeconds * (after - before)));
        co_await engine::NextFrame();
    }
    counters.at(index).Show(after);
}

void CurrencyUIController::Counter::Show(int value) {
    shown = value;
    if (text) {
        text->SetText(engine::ToText(value, "###,##0"));
    }
}

} // namespace trovelle
