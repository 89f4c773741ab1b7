#pragma once

#include "engine/base/OrderedMap.hpp"
#include "game/dressing/data/DressData.hpp"
#include "game/economy/store/StoreTab.hpp"

namespace trovelle {

class DressCharacter;
class InventoryData;
class NStoreObject;
class ProductObject;

/// Knows which dresses the player owns, which stand for a bare zone, and which are still to be sold.
/// Ids here are those of inventory items.
class DressingDatabaseManager : public Component {
public:
    using Products = std::vector<Ref<ProductObject>>;

    const std::vector<Ref<InventoryData>>& DressingInventory() const { return dressingInventory; }
    const std::vector<Ref<NStoreObject>>& DressingStores() const { return dressingStores; }
    Ref<NStoreObject> AllDressingStore() const { return allDressingStore; }
    const std::vector<int>& DefaultProducts() const { return defaultProducts; }
    /// The bare set: putting it on takes a whole outfit off.
    Ref<DressData> OffSet() const { return offSet; }

    Ref<ProductObject> GetProductByID(int id) const;
    Ref<InventoryItemData> GetInventoryByID(int id) const;
    /// The dress that shows exactly these zones bare.
    Ref<DressData> GetOffDress(int mask) const;
    Ref<DressData> GetDressingOffByMask(int mask) const { return GetOffDress(mask); }
    static DressList GetDressData(const Products& products);

    void UpdateMyInventory();
    /// As of the last UpdateMyInventory, bare dresses included.
    DressList GetMyDressings(int mask) const { return DressesWithMask(dressingDatas, mask); }
    DressList GetMyDressingsByStore(const NStoreObject& store) const;
    Ref<DressData> GettOffDressByStore(const NStoreObject& store) const;
    bool HasDressToBuy() const;

    Products GetPoolDressing() const;
    /// Fresh deals at random. Owned items make up the number when too few others are left, and the current
    /// ones stay out as long as there are enough without them.
    Products GetPoolDressing(int itemsNeeded, const std::vector<int>& currentItems = {}) const;
    int GetLeftItems(const std::vector<int>& ignoreItems) const;
    /// What may still be given as a reward.
    Products GetLeftPoolDressing() const;
    /// One of the store's deals, or one from the pool while it has none. -1 when there is nothing at all.
    int GetRandomClothInStorePool() const;

    static std::vector<int> SetWeights(const std::vector<int>& ids) { return std::vector(ids.size(), 1); }
    /// -1 when no weight is above 0.
    static int GetRandomWeightedIndex(const std::vector<int>& weights);

    void Undress(DressCharacter& character) const;
    /// Takes whatever was tried on off a preview character, and puts the player's saved look on.
    void WearSavedLook(DressCharacter& preview) const;
    /// Takes off the outfit that would hide this dress, if any, so that trying it on shows.
    void Uncover(DressCharacter& preview, const DressData& dress) const;

    void UnlockAllDressings();
    void UnlockAlmostDressing();

    /// Every item that a store sells has its dress, so that the store can show it.
    void Validate(engine::Problems& problems) const override;

private:
    int WakeOrder() const override { return -1; }
    void Awake() override;
    void GiveDefaultDresses();
    bool IsBare(Ref<DressData> dress) const;
    std::vector<int> PoolCandidates(int itemsNeeded) const;

    Ref<NStoreObject> allDressingStore;
    std::vector<Ref<NStoreObject>> dressingStores;
    DressList datasDefault;
    DressList offDatas;
    SavedRecord<StoreTab::ItemListData> storeItemsDataVar;

    std::vector<int> defaultProducts;
    std::vector<Ref<InventoryData>> dressingInventory;
    engine::OrderedMap<int, Ref<ProductObject>> productsDictionary;
    DressList dressingDatas;
    Ref<DressData> offSet;

    DESCRIBED(DressingDatabaseManager);
};

} // namespace trovelle
