#pragma once

#include "engine/ui/Anchors.hpp"
#include "game/Common.hpp"

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine

namespace trovelle {

class DecorationItemData;
class DressData;
class InventoryItemData;
class MirelDressDisplay;

/// A cell that shows one reward: a decoration, a dress, a key, or an amount of something.
class ItemUnlockDisplay : public Component {
public:
    /// What SelectItem calls, by the kind of thing that is shown.
    Callback<Ref<DecorationItemData>> onSelectDeco;
    Callback<Ref<DressData>> onSelectDress;

    void ShowDecoItem(Ref<DecorationItemData> item);
    void ShowDressingItem(Ref<DressData> dress);
    /// As the decoration or the dress that it counts, under its name where the cell has a place for one.
    /// False, with the cell unchanged, when it is neither.
    bool ShowItem(const InventoryItemData& item);
    void SetKeyItem(Ref<engine::Picture> key);
    /// A compact's key, under its name where the cell has a place for one.
    void ShowKey(const InventoryItemData& key);
    /// Also shows the amount's capsule.
    void SetQuantity(int quantity);
    /// Shows the whole cell with this amount, or hides it when there is nothing to get.
    void ShowAmount(int amount);
    /// The plain look: the thing alone, without an amount.
    void SetStaticValue();

    Ref<DecorationItemData> DecoData() const { return myDecoData; }
    Ref<DressData> Dress() const { return myDressData; }

    void SelectItem();
    /// Offers one of the shown decoration for an advert.
    void UnlockThisItem();

private:
    void ShowName(const InventoryItemData& item);
    void MakeRoomForName();
    void ShowPicture(Ref<engine::Picture> picture);

    Ref<engine::Image> icon;
    Ref<MirelDressDisplay> mirelDressDisplay;
    Ref<Node> dressDisplayParent;
    Ref<Node> quantityCapsule;
    Ref<engine::Text> quantityText;
    /// Optional: a cell on a card of its own names what it shows.
    Ref<engine::Text> nameText;
    /// The name's height and the picture's margins as the card was made, before a long name took more room.
    struct Layout {
        float nameHeight = 0;
        engine::Insets iconMargin;
        engine::Insets dressMargin;
    };
    std::optional<Layout> authoredLayout;

    Ref<DecorationItemData> myDecoData;
    Ref<DressData> myDressData;

    DESCRIBED(ItemUnlockDisplay);
};

} // namespace trovelle
