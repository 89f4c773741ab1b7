#pragma once

#include "game/house/screens/DecorationScreen.hpp"

namespace trovelle {

class DecorationItemEditRoom;
class EditableRoom;

/// One entry of an offer of decorations.
struct MenuDecoItem {
    /// Of the inventory item.
    int ID = 0;
    int Count = 0;
    /// Offers as many as the player has left to place, instead of Count.
    bool useInventoryCount = false;

    DESCRIBED(MenuDecoItem);
};

/// A screen on which the game, not the inventory, decides what may be placed in one room.
/// Its accept button appears with the first placement, unless the opener asks for it at once.
class roomPopupBase : public DecorationScreen {
public:
    Ref<EditableRoom> CurrentRoom() const { return currentRoom; }
    void SetCurrentRoom(Ref<EditableRoom> room) { currentRoom = room; }
    /// How many stand in the room, stacked ones too, or how many of its surfaces show the material.
    int CountSpawnedItems(const DecorationItemData& item) const;

    /// A tap on a card has placed or applied an item.
    Event<> onQuickDisplay;
    /// Raised once, when the screen has closed.
    Event<> onEndDeco;

protected:
    void Awake() override;
    /// Logs an error when the entry names no decoration.
    static Ref<DecorationItemData> ItemOf(const MenuDecoItem& entry);
    void Listen(DecorationItemEditRoom& card);
    void ShowAcceptButton();
    virtual void OnSpawnItem(Ref<DecorationItemData> item) = 0;

private:
    void OnEndDecorating() override;

    Ref<EditableRoom> currentRoom;

    DESCRIBED(roomPopupBase);
};

} // namespace trovelle
