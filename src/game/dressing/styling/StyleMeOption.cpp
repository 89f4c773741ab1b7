/*
 * Lets an option cell be chosen and show whether it is, by switching between two containers.
 */
#include "game/dressing/styling/StyleMeOption.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(StyleMeOption, ItemUnlockDisplay) {
    type.Field("containerSelected", &StyleMeOption::containerSelected).Required();
    type.Field("containerUnselected", &StyleMeOption::containerUnselected).Required();
    type.Method("SelectOption", &StyleMeOption::SelectOption);
}

void StyleMeOption::SelectOption() {
    ToggleSelected(true);
    SelectItem();
    // The popup answers by toggling its cells by index, which unmarks the one chosen before.
    onSelectOption(this);
}

void StyleMeOption::ToggleSelected(bool selected) {
    containerSelected->SetActive(selected);
    containerUnselected->SetActive(!selected);
}

} // namespace trovelle
