#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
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
        data.TradeItem = engine::Random::Pick(data.RandomObjects);
        WriteValue(*task, data);
    }

    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        NameItem(talk, engine::ParseInt(ReadValue<TradeData>(task).TradeItem).value_or(0));
    }

    void OnCompleteTask(TaskRecord task, float /*rewardDelay*/) override {
        ShowReward({Xp, RewardAmount, currencyType, ReadValue<TradeData>(*task).TradeItem});
    }

    DESCRIBED(NeighborTask_FurnitureTrade);
};

DESCRIBE(NeighborTask_FurnitureTrade, NeighborTaskBase) {}

} // namespace trovelle
