#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// The Value of a task to choose clothes, in inventory ids.
struct ChooseItemData {
    std::vector<int> RandomClothes;
    /// Those that were drawn for the conversation's menu.
    std::vector<int> OptionsClothes;
    int SelectedCloth = 0;

    DESCRIBED(ChooseItemData);
};

} // namespace trovelle
