/*
 * Turns purchases in the stores into progress on two errands. Both subscribe to the event that
 * PurchasesOf picks for their kind of goods, and that event carries the id of the bought item. The
 * first errand draws one id at creation, keeps it in the record and waits for exactly that
 * purchase, renewing its pointer in the store as it goes. The second accepts any id, but counts
 * each one once.
 */
#include "engine/Describe.hpp"
#include "game/dressing/DressingDatabaseManager.hpp"
#include "game/dressing/clothestab/DressingComplatePurchasePopup.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/economy/store/FurnitureDatabaseManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskBase.hpp"
#include "game/tutorials/badges/PassiveTutorialManager.hpp"

namespace trovelle {

NAMED_ENUM(InventoryTaskType, Furniture, Cloth, Other);

namespace {

// Other shares the furniture event with Furniture, as only Cloth is singled out.
Event<int>& PurchasesOf(InventoryTaskType type) {
    return type == InventoryTaskType::Cloth ? *DressingComplatePurchasePopup::OnItemPurchased
                                            : *StoreFurniture::OnItemPurchased;
}

} // namespace

/// Buy one particular piece of furniture, or of clothing.
class NeighborTask_BuyItem : public NeighborTaskBase {
    void OnCreateTask(TaskRecord task) override {
        if (inventroyTaskType == InventoryTaskType::Furniture) {
            task->RequestedItem = Furniture()->GetQuestFurnitureInStorePool(true);
        } else if (inventroyTaskType == InventoryTaskType::Cloth) {
            task->RequestedItem = MirelGameManager::DressingDatabaseManager()->GetRandomClothInStorePool();
        }
        // This has to follow the draw, because it hands RequestedItem to the store. For Other
        // neither branch draws, and the id already in the record stays.
        PointAtStore(*task);
    }

    // Resuming reuses the id in the record instead of drawing again, so the player is still asked
    // for the same piece.
    void OnResumeTask(TaskRecord task) override { PointAtStore(*task); }

    void Listen(TaskRecord task) override {
        PurchasesOf(inventroyTaskType).Add(Watch(task), [this, task](int bought) {
            if (bought == task->RequestedItem) {
                AddProgress(task);
                // It runs after AddProgress so that HasReachedGoal includes this purchase. With a
                // Goal of 1, the matching purchase makes PointAtStore skip the tagging and pass
                // true to MarkSeen.
                PointAtStore(*task);
            }
        });
    }

    // The piece is tagged in the store from the moment it is asked for, and buying it counts whatever the
    // answer, "Not today" too.
    bool CountsWhileOffered(const NeighborTrackeableTask& /*task*/) const override { return true; }

    void FillFlowchart(const NeighborTrackeableTask& task, ZeltFlowchart& talk) const override {
        NameItem(talk, task.RequestedItem);
        PointAtStore(task);
    }

    // Clothes are sold only once, so having them by any other means has to do.
    bool CanComplete(const NeighborTrackeableTask& task) const override {
        const auto item = InventoryDatabase::GetItemByID(task.RequestedItem);
        // If the id finds no item, only the goal decides. Otherwise an item with no room for one
        // more also completes the errand, even with no purchase counted.
        return task.HasReachedGoal() || (item && !item->HasRoomFor(1));
    }

    void OnCompleteTask(TaskRecord task, float rewardDelay) override {
        NeighborTaskBase::OnCompleteTask(task, rewardDelay);
        Furniture()->RemoveQuestFurniture(task->RequestedItem, false);
    }

    // Creation, resuming, a matching purchase and each filling of the conversation all come here,
    // so calling it repeatedly must do no harm. MarkSeen receives false while the purchase is
    // outstanding and true afterwards, for clothes as well as furniture.
    void PointAtStore(const NeighborTrackeableTask& task) const {
        if (inventroyTaskType == InventoryTaskType::Furniture && !task.HasReachedGoal()) {
            Furniture()->TryAddQuestFurniture(task.RequestedItem);
        }
        PassiveTutorialManager::MarkSeen("BuyFurniture", task.HasReachedGoal());
    }

    static Ref<FurnitureDatabaseManager> Furniture() { return MirelGameManager::FurnitureDatabaseManager(); }

    InventoryTaskType inventroyTaskType = InventoryTaskType::Furniture;

    DESCRIBED(NeighborTask_BuyItem);
};

DESCRIBE(NeighborTask_BuyItem, NeighborTaskBase) {
    type.Field("inventroyTaskType", &NeighborTask_BuyItem::inventroyTaskType);
}

/// Buy a number of different things.
class NeighborTask_BuyMultipleItems : public NeighborTaskBase {
public:
    struct ItemsToBuy {
        int numberOfItems = 3;
        // The ids counted so far. They are part of the record's Value, so the listener needs no
        // state of its own.
        std::vector<int> purchasedItems;

        DESCRIBED(ItemsToBuy);
    };

private:
    void OnCreateTask(TaskRecord task) override { task->Goal = ReadValue<ItemsToBuy>(*task).numberOfItems; }

    void Listen(TaskRecord task) override {
        PurchasesOf(itemType).Add(Watch(task), [task](int bought) {
            if (task->IsAccepted()) {
                // Buying 12, 12 and 15 makes two steps of progress, since the second 12 is already
                // in purchasedItems.
                CountOnce(task, &ItemsToBuy::purchasedItems, bought);
            }
        });
    }

    InventoryTaskType itemType = InventoryTaskType::Furniture;

    DESCRIBED(NeighborTask_BuyMultipleItems);
};

DESCRIBE(NeighborTask_BuyMultipleItems::ItemsToBuy) {
    type.Field("numberOfItems", &ItemsToBuy::numberOfItems);
    type.Field("purchasedItems", &ItemsToBuy::purchasedItems);
}

DESCRIBE(NeighborTask_BuyMultipleItems, NeighborTaskBase) {
    type.Field("itemType", &NeighborTask_BuyMultipleItems::itemType);
}

} // namespace trovelle
