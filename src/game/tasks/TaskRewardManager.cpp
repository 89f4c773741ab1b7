/*
 * Turns a number of everyday actions into experience, coins and gems through the action's row in
 * the balance table, and hands each amount to the CurrencyController.
 */
#include "game/tasks/TaskRewardManager.hpp"

#include "game/economy/currency/CurrencyController.hpp"
#include "game/progression/balance/BalanceManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

void TaskRewardManager::ComplateRewardTask(RewardTaskType type, Vec2 from, const std::string& layer,
                                           int count, Ref<Node> target) {
    // The row is found by the enumerator's name, so renaming an enumerator means renaming its row
    // as well.
    const auto& row =
        MirelGameManager::BalanceManager()->RewardTaskDatas()[std::string(engine::EnumName(type))];
    // The tutorial decides when the first level is reached.
    const int experience = MirelTutorialController::AllBlocksFinished() ? count * row.exp : 1;
    // A count of 3 with 5 coins in the row pays 15. Coins and gems follow the table even while the
    // tutorial holds experience at 1.
    const int coins = count * row.coins;
    const int shards = count * row.gems;
    Log::Info("COMPLATE SIMPLE REWARD TASK AND OBTAIN {}exp, {}coins, {}gems", experience, coins, shards);

    const auto grant = [&](CurrencyType currency, int amount) {
        if (amount > 0) {
            MirelGameManager::CurrencyController()->AddTo(currency, amount, from, layer, target);
        }
    };
    grant(CurrencyType::Exp, experience);
    grant(CurrencyType::SoftCurrency01, coins);
    grant(CurrencyType::HardCurrency01, shards);
}

} // namespace trovelle
