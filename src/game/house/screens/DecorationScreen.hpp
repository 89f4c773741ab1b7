#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class DecorationItemData;

/// A screen for decorating. Edit mode lasts from its creation until it leaves the stack, and meanwhile the
/// HUD and the player's characters are hidden. It cannot be closed while something hangs from the finger.
class DecorationScreen : public ModalWithClosePopup {
public:
    void Open() override;
    void OnAcceptButton() override;
    void OnCloseButton() override;
    void OnBackKey() override;

    /// The card whose material is in hand; may be empty.
    Ref<Node> CurrentDecorationItem() const { return currentDecorationItem; }
    void SetCurrentDecorationItem(Ref<Node> item) { currentDecorationItem = item; }
    bool IsBusy() const;
    Ref<engine::Button> CloseButton() const { return closeButton; }

protected:
    void Awake() override;
    /// An item has left a room for the inventory.
    virtual void OnItemRemoved(Ref<DecorationItemData> item) = 0;
    /// Edit mode has ended, and the rooms are saved.
    virtual void OnEndDecorating() {}

private:
    void EndDecorating();

    Ref<Node> currentDecorationItem;

    DESCRIBED(DecorationScreen);
};

} // namespace trovelle
