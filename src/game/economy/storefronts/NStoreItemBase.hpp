#pragma once

#include "game/Common.hpp"

namespace trovelle {

class GenericObject;
class InventoryItemData;
struct NEconomyModifier;
class NStoreControllerBase;
class ProductObject;

/// What is saved of one slot of a store front.
struct NStoreItemSerializable {
    /// The catalogue index of its product.
    int itemId = 0;
    /// Whether it has been bought.
    bool tierUnlocked = false;
    /// The slot's number.
    int prefId = 0;

    DESCRIBED(NStoreItemSerializable);
};

/// What one slot of a store front offers, and at what price.
class NStoreItemBase {
public:
    NStoreItemBase(Ref<InventoryItemData> model, Ref<GenericObject> entry, const NEconomyModifier* modifier,
                   int index);
    // These two take the entry's own modifier of this moment.
    NStoreItemBase(Ref<InventoryItemData> model, Ref<GenericObject> entry, int index);
    explicit NStoreItemBase(Ref<ProductObject> product);
    virtual ~NStoreItemBase() = default;

    Ref<GenericObject> Item() const { return item; }
    Ref<InventoryItemData> InventoryItem() const { return inventoryItem; }
    int Index() const { return index; }
    const NStoreItemSerializable& SerializedData() const { return serialized; }
    virtual void SetSerializableData(const NStoreItemSerializable& record) { serialized = record; }

    /// In the first currency; a modifier may leave a fraction.
    double Cost() const;
    /// In each currency; a multiplier leaves no fraction.
    std::vector<double> Costs() const;

    /// Pays and grants, but leaves the slot as it is. False for a slot that has been bought.
    virtual bool OnBuy(const NStoreControllerBase& controller, int quantity);
    /// Sells one back, if the player owns one.
    virtual void OnSell();

private:
    Ref<GenericObject> item;
    Ref<InventoryItemData> inventoryItem;
    int index;
    /// May be null. It belongs to the entry or the store.
    const NEconomyModifier* modifier;
    NStoreItemSerializable serialized;
};

} // namespace trovelle
