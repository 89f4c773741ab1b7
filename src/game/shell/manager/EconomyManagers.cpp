/*
 * Gives access to the managers of currency, store, quests and balance, each found by its type
 * through OneInScene when it is asked for.
 */
#include "game/economy/currency/CurrencyController.hpp"
#include "game/economy/currency/StoreManager.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/progression/quests/QuestManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {

Ref<BalanceManager> MirelGameManager::BalanceManager() {
    // Inside the class this name means the method, so the type needs its namespace in front.
    return OneInScene<trovelle::BalanceManager>();
}

Ref<CurrencyController> MirelGameManager::CurrencyController() {
    return OneInScene<trovelle::CurrencyController>();
}

Ref<QuestManager> MirelGameManager::QuestManager() {
    return OneInScene<trovelle::QuestManager>();
}

Ref<StoreManager> MirelGameManager::StoreManager() {
    return OneInScene<trovelle::StoreManager>();
}

} // namespace trovelle
