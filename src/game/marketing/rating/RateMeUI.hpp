#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

/// The screen that asks for a rating. `RateMeManager` gives its buttons their meaning.
class RateMeUI : public ModalWithClosePopup {
public:
    Ref<engine::Button> RemindMeLaterButton;
    Ref<engine::Button> RateItButton;
    Ref<engine::Button> DontShowAgainButton;
    /// Optional.
    Ref<engine::Button> LeaveFeedback;

private:
    DESCRIBED(RateMeUI);
};

} // namespace trovelle
