/*
 * Keeps a list of counters for each currency and picks the one that grants fly to.
 */
#include "game/economy/currency/CurrencyTarget.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

namespace {

/// For each currency, in the order in which they were last shown.
Global<std::map<CurrencyType, std::vector<Ref<CurrencyTarget>>>> targets;

} // namespace

DESCRIBE(CurrencyTarget, Component) {
    type.Field("currency", &CurrencyTarget::currency).Required();
}

Ref<Node> CurrencyTarget::Of(CurrencyType currencyType) {
    Ref<Node> chosen;
    // The first live entry is only a fallback, which later active ones replace: with A and B
    // active and C hidden, B is chosen.
    for (const auto& target : (*targets)[currencyType]) {
        if (target && (!chosen || target->IsActiveAndEnabled())) {
            chosen = target->GetNode();
        }
    }
    return chosen;
}

void CurrencyTarget::OnEnable() {
    auto& known = (*targets)[currency];
    // Leaving and rejoining at the end keeps the list free of duplicates.
    std::erase_if(known, [this](const auto& target) { return !target || target == this; });
    known.push_back(this);
}

} // namespace trovelle
