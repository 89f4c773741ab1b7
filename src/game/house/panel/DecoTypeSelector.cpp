/*
 * Flips a button's marker and passes its filter to the DecorationPopup above it; both sides are
 * only toggled, so they agree as long as they start out equal.
 */
#include "game/house/panel/DecoTypeSelector.hpp"

#include "engine/Describe.hpp"
#include "game/house/screens/DecorationPopup.hpp"

namespace trovelle {

DESCRIBE(DecoTypeSelector, Component) {
    type.Field("filter", &DecoTypeSelector::filter);
    type.Field("Selected", &DecoTypeSelector::selected).Required();
    type.Method("ToggleFilter", &DecoTypeSelector::ToggleFilter);
}

void DecoTypeSelector::ToggleFilter() {
    selected->SetActive(!selected->ActiveSelf());
    GetComponentInParent<DecorationPopup>()->ToggleDecoFilter(filter);
}

} // namespace trovelle
