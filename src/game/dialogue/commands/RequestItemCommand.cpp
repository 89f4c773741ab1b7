/*
 * Opens the item selector and holds the block until the player gives an item or closes the popup.
 * Either way Answer stores the result, and after a short wait the condition is evaluated from it.
 */
#include "engine/Describe.hpp"
#include "engine/flowchart/Condition.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/selector/ItemSelectorPopup.hpp"

namespace trovelle {

/// Asks the player for a piece of furniture. Its branch runs if they give one that will do, which is then
/// taken.
class RequestItemCommand : public engine::Condition {
    static constexpr float secondsForScreenToClose = 0.5f;

    // Nothing continues the block here; that is left to the two callbacks, by way of Answer.
    void OnEnter() override {
        const auto popup = MirelGameManager::MainHud()
                               ->CallModalPopupWithName("itemSelectPopup", true)
                               .As<ItemSelectorPopup>();
        popup->FillFurnitureItems();
        popup->onGiveItem = {this, &RequestItemCommand::GiveItem};
        popup->onClose = {this, &RequestItemCommand::OnClose};
    }

    bool EvaluateCondition() override { return givedItem; }

    void GiveItem(int inventoryID) {
        // Without useSpecific any item will do. With it, and 42 in the variable, giving 42 takes
        // one from the inventory, while giving 41 takes nothing and the branch is not run.
        const bool willDo = !useSpecific || inventoryID == variableRequestID.Value();
        if (willDo) {
            InventoryDatabase::GetItemByID(inventoryID)->AddAmount(-1);
        }
        Answer(willDo);
    }

    void OnClose() { Answer(false); }

    void Answer(bool given) {
        // Stored before the wait, because EvaluateCondition reads it afterwards. It also
        // overwrites the answer of an earlier run.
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
