#pragma once

#include "game/house/decorationcards/DecorationItemEditRoom.hpp"

namespace trovelle {

/// One of the options of a choice. It can be placed for as long as it is not the chosen one.
class DecorationItemChooseHobby : public DecorationItemEditRoom {
public:
    bool IsSelected() const { return isSelected; }
    /// A card that stops being the chosen one takes its piece back, unless told not to.
    void ToggleSelected(bool chosen, bool ignoreRemove);

private:
    int Left() const override { return isSelected ? 0 : 1; }

    Ref<Node> selectedContainer;
    bool isSelected = false;

    DESCRIBED(DecorationItemChooseHobby);
};

} // namespace trovelle
