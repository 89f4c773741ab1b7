#pragma once

#include "game/Common.hpp"
#include "game/rooms/catalogue/DecorationFilters.hpp"

namespace trovelle {

/// A button of the decoration panel that switches one kind of thing in the list's filter. It is off whenever
/// it appears, as the filter then is.
class DecoTypeSelector : public Component {
public:
    void ToggleFilter();

private:
    void OnEnable() override { selected->SetActive(false); }

    DecorationTypeFilter filter = DecorationTypeFilter::None;
    Ref<Node> selected;

    DESCRIBED(DecoTypeSelector);
};

} // namespace trovelle
