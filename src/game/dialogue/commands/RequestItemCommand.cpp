#include "engine/Describe.hpp"
#include "engine/flowchart/Condition.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {

/// Asks the player for a piece of furniture. Its branch runs if they give one that will do, which is then
/// taken.
class RequestItemCommand : public engine::Condition {
    static constexpr float secondsForScreenToClose = 0.5f;

    void OnEnter() override {
        // TODO(ItemSelectorPopup): push "itemSelectPopup", FillFurnitureItems, and hear onGiveItem with
        // GiveItem and onClose with OnClose, in place of this call.
        OnClose();
    }

    bool EvaluateCondition() override { return givedItem; }

    void GiveItem(int inventoryID) {
        const bool willDo = !useSpecific || inventoryID == variableRequestID.Value();
        if (willDo) {
            InventoryDatabase::GetItemByID(inventoryID)->AddAmount(-1);
        }
        Answer(willDo);
    }

    void OnClose() { Answer(false); }

    void Answer(bool given) {
        givedItem = given;
        MirelGameManager::WaitToSeconds(secondsForScreenToClose,
                                        {this, &RequestItemCommand::EvaluateAndContinue});
    }

    engine::IntegerSource variableRequestID;
    bool useSpecific = false;

    bool givedItem = false;

    DESCRIBED(RequestItemCommand);
};

DESCRIBE(RequestItemCommand, engine::Condition) {
    type.Field("variableRequestID", &RequestItemCommand::variableRequestID);
    type.Field("useSpecific", &RequestItemCommand::useSpecific);
}

} // namespace trovelle
