#pragma once

#include "game/house/screens/roomPopupBase.hpp"

namespace trovelle {

class DecorationItemChooseHobby;

/// The player picks one of a few pieces by putting it into a neighbour's room; another one replaces it.
class ChooseFurniturePopup : public roomPopupBase {
public:
    /// Cards for which there is no entry are hidden.
    void InitChooseFurniture(Ref<EditableRoom> room, const std::vector<MenuDecoItem>& entries,
                             bool noHideButton);
    /// The place among the entries of the one chosen last; -1 when none was.
    int SelectedOption() const { return selectedOption; }

private:
    void OnSpawnItem(Ref<DecorationItemData> item) override;
    void OnItemRemoved(Ref<DecorationItemData> item) override;
    /// -1 when it is not on offer.
    int OptionOf(Ref<DecorationItemData> item) const;

    std::vector<Ref<DecorationItemChooseHobby>> decorationItemOption;
    int selectedOption = -1;

    DESCRIBED(ChooseFurniturePopup);
};

} // namespace trovelle
