/*
 * Runs a trade whose reward is drawn when the task is created. OnCreateTask stores the draw in the
 * record's Value, and the conversation and the reward both read it back from there, so they name
 * the same piece. Completion shows the reward and adds any experience separately.
 */
#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "game/economy/currency/CurrencyController.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"

namespace trovelle {

/// What a neighbour may offer, and what was drawn.
struct TradeData {
    std::vector<std::string> RandomObjects;
    std::string TradeItem;

    DESCRIBED(TradeData);
};

DESCRIBE(TradeData) {
    type.Field("RandomObjects", &TradeData::RandomObjects);
    type.Field("TradeItem", &TradeData::TradeItem);
}

/// A swap: the conversation takes something of the player's, and the reward is the neighbour's piece.
class NeighborTask_FurnitureTrade : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        auto data = ReadValue<TradeData>(*task);
        // Drawn once and written back with the list it came from; a fresh draw in a later step
        // could promise one piece and pay another.
        data.TradeItem = engine::Random::Pick(data.RandomObjects);
        WriteValue(*task, data);
    }

    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        // The id is kept as text, and text that does not parse as a number names item 0.
        NameItem(talk, engine::ParseInt(ReadValue<TradeData>(task).TradeItem).value_or(0));
    }

    void OnCompleteTask(TaskRecord task, float /*rewardDelay*/) override {
        ShowReward({.amount = RewardAmount,
                    .currency = currencyType,
                    .item = ReadValue<TradeData>(*task).TradeItem});
        // Experience of zero or less adds nothing; otherwise the camera's position is passed along
        // as the place it comes from.
        if (Xp > 0) {
            const Vec2 middle = MirelGameManager::CameraController()->Position();
            MirelGameManager::CurrencyController()->AddTo(CurrencyType::Exp, Xp, middle, "WorldUI");
        }
    }

    DESCRIBED(NeighborTask_FurnitureTrade);
};

DESCRIBE(NeighborTask_FurnitureTrade, NeighborTaskBase) {}

} // namespace trovelle
