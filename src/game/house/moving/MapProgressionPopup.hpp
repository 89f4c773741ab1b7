#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

class MapLocationUIItem;

/// Lists the neighbourhoods as cards.
class MapProgressionPopup : public ModalWithClosePopup {
public:
    /// Shows that page alone; none for an index outside the list.
    void SwitchContent(int index);

private:
    void OnEnable() override;
    void InitializaLocation();

    std::vector<Ref<Node>> menuContents;
    Ref<Node> parentContent;
    Ref<MapLocationUIItem> cardTemplate;

    DESCRIBED(MapProgressionPopup);
};

} // namespace trovelle
