#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

/// The screen around the gacha.
class GachaStorePopup : public ModalWithClosePopup {
public:
    void OnBackKey() override;

    DESCRIBED(GachaStorePopup);
};

} // namespace trovelle
