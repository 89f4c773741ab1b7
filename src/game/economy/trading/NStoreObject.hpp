#pragma once

#include "game/economy/trading/ProductObject.hpp"
#include "game/economy/trading/ServiceObject.hpp"

namespace engine {
class Problems;
}

namespace trovelle {

/// Sells a chosen part of the catalogue, with price rules of its own.
/// A rule of the entry's slot comes first, then one of the store, then the entry's own.
class NStoreObject : public DataAsset {
public:
    int IdStore() const { return idStore; }
    const std::string& StoreName() const { return storeName; }
    int MinNumberOfCheapItems() const { return minNumberOfCheapItems; }
    int NumberOfShowedItems() const { return numberOfShowedItems; }
    int RestockTimeInSeconds() const { return restockTimeInSeconds; }
    /// The preference that holds its restock time.
    std::string StorePref() const;

    /// The catalogue indices of its products, which are the ids of their items, in display order.
    const std::vector<int>& ItemIds() const { return itemIds; }
    /// From the whole catalogue, whether this store sells it or not.
    static Ref<ProductObject> GetProduct(int index);
    static Ref<ServiceObject> GetService(int index);
    std::vector<Ref<ProductObject>> GetAllProducts() const;
    std::vector<Ref<InventoryItemData>> GetAllInventoryItems() const;
    std::vector<Ref<ServiceObject>> GetAllServices() const;
    /// Adds a problem for each product of these stores whose item `known` does not find in the named
    /// database. An empty store is passed by.
    static void CheckSold(engine::Problems& problems, const std::vector<Ref<NStoreObject>>& stores,
                          bool (*known)(int inventoryId), std::string_view database);
    /// Those that the player owns.
    std::vector<Ref<ProductObject>> GetUnlockedProducts() const;
    /// Those on offer that the player does not own yet.
    std::vector<Ref<ProductObject>> GetAvailableProducts(engine::DateTime date) const;
    std::vector<Ref<ServiceObject>> GetAvailableServices(engine::DateTime date) const;

    /// Null when no rule applies.
    const NEconomyModifier* GetModifier(Ref<GenericObject> entry, engine::DateTime date) const;
    /// One amount for each of the entry's currencies.
    std::vector<double> GetPrice(Ref<GenericObject> entry, engine::DateTime date) const;
    bool IsAvailable(Ref<GenericObject> entry, engine::DateTime date) const;

    // Each is false, and changes nothing, when the entry is not sold here, the player is short of a
    // currency, or the item would pass its top amount.
    bool TryBuy(Ref<GenericObject> entry, int quantity = 1) const;
    bool buyProduct(Ref<ProductObject> product, int quantity = 1) const;
    bool buyProduct(int index, int quantity = 1) const;
    bool buyService(Ref<ServiceObject> service, int quantity = 1) const;
    bool buyService(int index, int quantity = 1) const;

    void Validate(engine::Problems& problems) const override;

private:
    /// The rules of each slot, in the order of the slots. Those at the end that have none may be left out.
    using ModifiersList = std::vector<std::vector<NEconomyModifier>>;

    const NEconomyModifier* SlotOrStoreModifier(Ref<GenericObject> entry, engine::DateTime date) const;
    bool Offers(Ref<GenericObject> entry, engine::DateTime date) const;
    bool Lists(const std::vector<int>& indices, int index, std::string_view kind) const;
    void ReportPurchase(const ProductObject& product, const std::vector<double>& price) const;

    int idStore = 0;
    std::string storeName = "NewStore";
    std::vector<NEconomyModifier> storeModifier;
    int minNumberOfCheapItems = 1;
    int numberOfShowedItems = 3;
    int restockTimeInSeconds = 5;
    std::vector<int> itemIds;
    std::vector<int> servicesIds;
    ModifiersList modifiers;
    ModifiersList servicesModifiers;

    DESCRIBED(NStoreObject);
};

} // namespace trovelle
