/*
 * Draws a short menu of clothes once, when the errand is created, and stores it in the record's
 * Value. Each later conversation reads that stored draw, so the player meets the same options
 * however often they talk.
 */
#include "engine/Describe.hpp"
#include "engine/base/Random.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tasks/errands/ChooseItemData.hpp"

namespace trovelle {

DESCRIBE(ChooseItemData) {
    type.Field("RandomClothes", &ChooseItemData::RandomClothes);
    type.Field("OptionsClothes", &ChooseItemData::OptionsClothes);
    type.Field("SelectedCloth", &ChooseItemData::SelectedCloth);
}

/// Pick one of a few things in the conversation's menu. Their text keys are in "VarOpt1" onwards.
class NeighborTask_ChooseCloth : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        auto data = ReadValue<ChooseItemData>(*task);
        engine::Random::Shuffle(data.RandomClothes);
        data.OptionsClothes = data.RandomClothes;
        // The smaller number keeps resize from lengthening the list, which would pad it with ids
        // of 0. With NumberOptions at 2 and one id to draw from, one option remains.
        data.OptionsClothes.resize(std::min<size_t>(NumberOptions, data.RandomClothes.size()));
        WriteValue(*task, data);
    }

    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        const auto data = ReadValue<ChooseItemData>(task);
        for (int number = 1; const int id : data.OptionsClothes) {
            const auto item = InventoryDatabase::GetItemByID(id);
            // An id without an item still uses up its number, so "VarOpt2" always belongs to the
            // second entry of OptionsClothes.
            talk.SetStringVariable(fmt::format("VarOpt{}", number++), item ? item->DataName() : "");
        }
    }

    int NumberOptions = 2;

    DESCRIBED(NeighborTask_ChooseCloth);
};

DESCRIBE(NeighborTask_ChooseCloth, NeighborTaskBase) {
    type.Field("NumberOptions", &NeighborTask_ChooseCloth::NumberOptions);
}

} // namespace trovelle
