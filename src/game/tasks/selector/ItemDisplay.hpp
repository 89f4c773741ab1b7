#pragma once

#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class DecorationItemData;
class DecorationItemDisplay;
class DressData;
class InventoryItemData;
class MirelDressDisplay;

/// A cell that shows a decoration, a dress or a plain picture, and how many there are.
class ItemDisplay : public Component {
public:
    void ShowDecoItem(Ref<DecorationItemData> item);
    void ShowDressingItem(Ref<DressData> dress);
    void ShowGenericItem(const InventoryItemData& item);
    void ShowImageItem(Ref<engine::Picture> picture);
    void SetQuantity(int quantity);
    virtual void SelectItem();
    void ResetItems();

    Ref<DecorationItemData> MyDecoData() const { return myDecoData; }
    Ref<DressData> MyDressData() const { return myDressData; }

    Callback<Ref<DecorationItemData>> onSelectDeco;
    Callback<Ref<DressData>> onSelectDress;

private:
    void ShowOnly(const Component& view);

    Ref<DecorationItemDisplay> decorationItemDisplay;
    Ref<MirelDressDisplay> mirelDressDisplay;
    Ref<engine::Image> inventoryIcon;
    Ref<engine::Text> quantityText;

    Ref<DecorationItemData> myDecoData;
    Ref<DressData> myDressData;

    DESCRIBED(ItemDisplay);
};

/// An item cell of which one at a time is selected.
class SelectItemDisplay : public ItemDisplay {
public:
    /// Raised with the cell that was tapped, or with none to unselect all.
    static inline Global<Event<Ref<SelectItemDisplay>>> onSelectItem;

    void SelectItem() override;

private:
    void Awake() override;
    void SelectedItem(Ref<SelectItemDisplay> cell);

    /// Lies over the cell's usual look.
    Ref<Node> select;
    bool selected = false;

    DESCRIBED(SelectItemDisplay);
};

} // namespace trovelle
