#pragma once

#include "game/Common.hpp"
#include "game/economy/currency/CurrencyType.hpp"

namespace engine {
class Text;
} // namespace engine

namespace trovelle {

/// The counters of coins and shards, which count up and down to each new balance.
class CurrencyUIController : public Component {
public:
    Ref<engine::Text> CoinsText() const { return coinsText; }
    Ref<engine::Text> CashText() const { return cashText; }
    void UpdateUI();

private:
    struct Counter {
        void Show(int value);

        CurrencyType currency;
        Ref<engine::Text> text;
        int shown = 0;
        engine::Routine counting;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    Task<> Count(size_t index, int after);

    Ref<engine::Text> coinsText;
    Ref<engine::Text> cashText;

    /// Empty until it listens.
    std::vector<Counter> counters;

    DESCRIBED(CurrencyUIController);
};

} // namespace trovelle
