/*
 * Fills a fixed row of cards with the pieces on offer and keeps them in step with the room.
 * Placing a piece marks its card and records its place in the row; removing it clears the mark but
 * keeps the record.
 */
#include "game/house/screens/ChooseFurniturePopup.hpp"

#include "engine/Describe.hpp"
#include "game/house/decorationcards/DecorationItemChooseHobby.hpp"
#include "game/rooms/catalogue/DecorationItemData.hpp"

namespace trovelle {

DESCRIBE(ChooseFurniturePopup, roomPopupBase) {
    type.Field("decorationItemOption", &ChooseFurniturePopup::decorationItemOption).Required();
}

void ChooseFurniturePopup::InitChooseFurniture(Ref<EditableRoom> room,
                                               const std::vector<MenuDecoItem>& entries, bool noHideButton) {
    SetCurrentRoom(room);
    bool anyOffered = false;
    for (size_t i = 0; i < decorationItemOption.size(); ++i) {
        const auto card = decorationItemOption[i];
        const auto item = i < entries.size() ? ItemOf(entries[i]) : nullptr;
        // A piece that a card already holds is not offered twice: on a first fill, entries A, A, B
        // show cards 0 and 2, and B keeps its place, 2.
        const bool offered = item && OptionOf(item) < 0;
        card->SetActive(offered);
        if (offered) {
            card->SetAsDecoItem(item, this);
            Listen(*card);
            anyOffered = true;
        }
    }
    // With nothing to pick, no choice could bring up the button, so it is shown at once.
    if (noHideButton || !anyOffered) {
        ShowAcceptButton();
    }
}

int ChooseFurniturePopup::OptionOf(Ref<DecorationItemData> item) const {
    const auto found =
        std::ranges::find_if(decorationItemOption, [item](const auto& card) { return card->Data() == item; });
    // A null item gives -1 even if a card without data matched it.
    return !item || found == decorationItemOption.end()
               ? -1
               : static_cast<int>(found - decorationItemOption.begin());
}

void ChooseFurniturePopup::OnSpawnItem(Ref<DecorationItemData> item) {
    selectedOption = OptionOf(item);
    for (const auto& card : decorationItemOption) {
        card->ToggleSelected(card->Data() == item, false);
    }
}

void ChooseFurniturePopup::OnItemRemoved(Ref<DecorationItemData> item) {
    if (const int option = OptionOf(item); option >= 0) {
        decorationItemOption[option]->ToggleSelected(false, true);
    }
}

} // namespace trovelle
