#pragma once

#include "game/economy/store/FurnitureDraws.hpp"
#include "game/economy/store/StoreFurniture.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"

namespace trovelle {

class InventoryItemData;

/// Knows which furniture is on sale, keeps the furniture store's saved deals, and draws new ones.
class FurnitureDatabaseManager : public Component {
public:
    using Products = FurnitureDraws::Products;

    struct NewestFurnitures {
        /// The next draw offers these first.
        std::vector<int> Products;
        /// On sale and never bought; neighbours ask for these.
        std::vector<int> Unpurchased;

        DESCRIBED(NewestFurnitures);
    };

    struct ExtraSetsUnlocked {
        std::vector<int> items;

        DESCRIBED(ExtraSetsUnlocked);
    };

    /// The store that holds every piece.
    Ref<NStoreObject> FurnitureStore() const { return furnitureStore; }
    /// Empty for what is not furniture.
    Ref<ProductObject> GetProductByID(int inventoryId) const;
    /// The default sets, then those of the rooms that the player owns.
    std::vector<Ref<NStoreObject>> GetAvailableStores() const;
    /// What was unlocked, then the default sets.
    Products GetAlAvaliableFurnitures();

    /// Always has a first store. Until the opening tutorial is over, it is neither read nor written.
    StoreFurniture::StoresData& StoresDatas();
    void SaveStoresDatas();

    /// Puts furniture on sale; texts that are not ids are skipped. With refreshStore, every store restocks.
    void AddUnlockedItems(const std::vector<std::string>& itemsID, bool refreshStore);
    /// Replaces the newest list.
    void AddNewsetsItems(const Products& products);
    void RemoveUnPurchasedItem(int inventoryId);
    /// Makes every store restock when it is next shown.
    void ResetUnlockedTimes();
    void AddExtraSet(int setId);

    /// A store's deals: what neighbours ask for, the newest furniture, draws from one set, and then a floor
    /// and a shelf material. It empties the newest list.
    Products GetPoolFurniture(int itemsNeeded, const std::vector<int>& currentItems = {});
    /// All the products of the available stores.
    Products GetPoolFurniture();
    Products GetPoolFurnitureInSet(int itemsNeeded, const NStoreObject& store,
                                   std::vector<int>& itemsUsed) const {
        return FurnitureDraws::DrawInSet(itemsNeeded, store, itemsUsed, Favour());
    }
    static int GetSetId(int inventoryId) { return inventoryId / 10000; }

    /// The inventory id of something that a neighbour can ask the player to buy.
    int GetQuestFurnitureInStorePool(bool addInStore);
    /// Makes the first store offer it, with a tag.
    void TryAddQuestFurniture(int furnitureID);
    void RemoveQuestFurniture(int inventoryId, bool all);

    /// What the starter sets sell, which is on sale from the start rather than from a level.
    Products DefaultProducts() const;
    /// Every piece that a store sells has its decoration, so that the store can show it.
    void Validate(engine::Problems& problems) const override;

private:
    void Awake() override;
    void Start() override { StartRoutine(TopUpInitialItems()); }
    Task<> TopUpInitialItems();
    StoreFurniture::StoresItemsData& FirstStore() { return StoresDatas().datas.front(); }
    std::vector<int> TakeNewest();
    Products UnlockedProducts();
    Products StorePool(int itemsNeeded, const std::vector<int>& avoided);
    /// Takes every material of the type out of the pool, and gives one of them; may be empty.
    Ref<ProductObject> ReserveMaterial(Products& pool, FloorWallType type) const;
    Products DrawFromOneSet(Products pool, int count) const;
    void GetLastRoomUnlocked();
    FurnitureDraws::Favour Favour() const { return {lastRoom, FurnitureDraws::AllRooms()}; }

    Ref<NStoreObject> furnitureStore;
    std::vector<Ref<NStoreObject>> defaultFurnitureSet;
    /// The player never runs out of these.
    std::vector<Ref<InventoryItemData>> initalItems;

    /// The room that was repaired last, whose furniture is drawn more often.
    Ref<RoomInventoryData> lastRoom;
    NewestFurnitures furnituresNew;
    StoreFurniture::StoresData storesDatas;

    DESCRIBED(FurnitureDatabaseManager);
};

} // namespace trovelle
