#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class Rect;
class ScrollView;
} // namespace engine

namespace trovelle {

class DecorationItemData;
class ItemDisplay;
class SelectItemDisplay;

/// Lets the player pick one spare piece or material to give away. It answers once, however it goes.
class ItemSelectorPopup : public ModalWithClosePopup {
public:
    void FillFurnitureItems();
    void GiveItem();
    void CancelSelect();

    /// With the inventory id. Taking the item is up to the listener.
    Callback<int> onGiveItem;
    Callback<> onClose;

private:
    void AddCell(Ref<DecorationItemData> item, int quantity);
    void SelectItem(Ref<SelectItemDisplay> cell);
    void ShowBubble(bool show);
    void AdjusInsideCanvas();

    Ref<SelectItemDisplay> itemDisplay;
    Ref<Node> containerParent;
    Ref<engine::ScrollView> scroll;
    Ref<Node> nothingToGive;
    /// The bubble, and the area that it stays in.
    Ref<engine::Rect> containerBubble;
    Ref<engine::Rect> mainContainer;
    Ref<ItemDisplay> itemDisplaySelected;
    Ref<Node> buttonCancel;

    DESCRIBED(ItemSelectorPopup);
};

} // namespace trovelle
