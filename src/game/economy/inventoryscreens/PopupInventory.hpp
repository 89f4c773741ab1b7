#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

/// The screen that lists what the player owns, one tab at a time.
class PopupInventory : public ModalWithClosePopup {
public:
    void SwitchToTab(int tab);
    void ClosePopup() { OnCloseButton(); }

private:
    void Awake() override;

    // Each has one node for every tab.
    std::vector<Ref<Node>> headerTabs;
    std::vector<Ref<Node>> titleText;
    std::vector<Ref<Node>> scrollContent;

    DESCRIBED(PopupInventory);
};

} // namespace trovelle
