#include "engine/Describe.hpp"
#include "engine/flowchart/Condition.hpp"
#include "game/economy/trading/NStoreObject.hpp"

namespace trovelle {

/// Buys one product or service; its branch runs if the purchase was made.
class TryBuy : public engine::Condition {
    bool EvaluateCondition() override {
        return product ? Store->buyProduct(itemIds) : Store->buyService(itemIds);
    }

    Ref<NStoreObject> Store;
    int itemIds = 0;
    bool product = true;

    DESCRIBED(TryBuy);
};

DESCRIBE(TryBuy, engine::Condition) {
    type.Field("Store", &TryBuy::Store).Required();
    type.Field("itemIds", &TryBuy::itemIds).Required();
    type.Field("product", &TryBuy::product);
}

} // namespace trovelle
