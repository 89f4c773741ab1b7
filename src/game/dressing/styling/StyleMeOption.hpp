#pragma once

#include "game/progression/level/ItemUnlockDisplay.hpp"

namespace trovelle {

/// One of the things that a step of a styling offers.
class StyleMeOption : public ItemUnlockDisplay {
public:
    void SelectOption();
    void ToggleSelected(bool selected);

    Callback<Ref<StyleMeOption>> onSelectOption;

private:
    Ref<Node> containerSelected;
    Ref<Node> containerUnselected;

    DESCRIBED(StyleMeOption);
};

} // namespace trovelle
