/*
 * Shows one tab at a time by switching nodes on and off in three parallel lists, and starts on the
 * first tab.
 */
#include "game/economy/inventoryscreens/PopupInventory.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(PopupInventory, ModalWithClosePopup) {
    type.Field("headerTabs", &PopupInventory::headerTabs);
    type.Field("titleText", &PopupInventory::titleText);
    type.Field("scrollContent", &PopupInventory::scrollContent);
    type.Method("SwitchToTab", &PopupInventory::SwitchToTab);
    type.Method("ClosePopup", &PopupInventory::ClosePopup);
}

void PopupInventory::Awake() {
    ModalWithClosePopup::Awake();
    SwitchToTab(0);
}

void PopupInventory::SwitchToTab(int tab) {
    for (const auto* nodes : {&headerTabs, &titleText, &scrollContent}) {
        for (int index = 0; const auto& node : *nodes) {
            // The index is compared before it grows, so tab 1 leaves only the second node of each
            // list on.
            node->SetActive(index++ == tab);
        }
    }
}

} // namespace trovelle
