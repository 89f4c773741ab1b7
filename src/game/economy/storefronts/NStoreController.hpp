#pragma once

#include <memory>
#include <optional>
#include "game/economy/storefronts/NStoreItemBase.hpp"

namespace trovelle {

class NItemStoreController;
class NItemStoreControllerBase;
class NStoreObject;

/// Turns a store into a shop front with a few slots, whose products change at every restock. The slots and
/// the restock time are kept in the preferences. A screen that derives from it makes the cells.
class NStoreControllerBase : public Component {
public:
    using Slot = std::shared_ptr<NStoreItemBase>;
    using Slots = std::vector<Slot>;

    Ref<NStoreObject> Store() const { return store; }
    /// After a restock, a slot for which nothing was left is null.
    const Slots& ItemsOnStore() const { return itemsOnStore; }
    std::vector<Ref<ProductObject>> GetInventory() const;
    bool IsStoreSoldOut() const;

    /// Fronts with the same key share their slots.
    virtual int GetPrefsKey() const;
    virtual std::string StorePref() const;

    /// Restocks if that is due, and otherwise restores the slots.
    virtual void SetUp();
    virtual bool CanReload() const;
    /// Restocks now.
    virtual void OnTimeUp();
    /// Marks the slot as bought. NStoreItemBase::OnBuy does the paying.
    virtual Slot OnBuyItem(Slot slot);
    virtual void OnInventoryItemSelect(Slot /*slot*/) {}
    virtual void OnItemSelect(Ref<NItemStoreController> /*cell*/, int /*option*/) {}

protected:
    void OnEnable() override;
    virtual void SetUpItemsFromPersistentData();
    virtual void SetUpNewItems();
    /// Cuts or pads the list to the number of slots, and may save them.
    virtual Slots ConfigureEconomyModifiers(Slots items, bool refreshSerializedData);
    virtual void SaveReloadTime(const std::string& time);
    virtual void StartReloadTimer();
    virtual Slots GetNewItemsToShow() const;
    /// Those that may be offered now, in the order given.
    virtual Slots GetRandomUniqueItems(const std::vector<Ref<InventoryItemData>>& items) const;

    Ref<NItemStoreControllerBase> cellTemplate;
    Ref<Node> itemsHolder;

private:
    std::string SlotKey(int number) const;
    void SaveSlot(NStoreItemBase& slot, const NStoreItemSerializable& record) const;
    std::vector<NStoreItemSerializable> SavedSlots() const;
    void ReportMissing(int itemId) const;

    Ref<NStoreObject> store;
    Slots itemsOnStore;

    DESCRIBED(NStoreControllerBase);
};

/// A shop front with a key of its own, so that one store can have several.
class NStoreController : public NStoreControllerBase {
public:
    int GetPrefsKey() const override { return storeName; }

private:
    int storeName = 0;

    DESCRIBED(NStoreController);
};

namespace StoreContryDetection {

inline std::string GetISOStoreCountry() {
    return "USA";
}

} // namespace StoreContryDetection

} // namespace trovelle
