#pragma once

#include "game/presentation/navigation/AlertPopup.hpp"

namespace trovelle {

/// A question with an accept and a cancel button.
class ConfirmationPopup : public AlertPopup {
public:
    void OnCancelButton() { onCancelButton(); }
    void SetOnCancel(OpenCloseEvent callback) { onCancelButton = std::move(callback); }
    Ref<engine::Text> CancelTitle() const { return cancelTitle; }

protected:
    void Start() override;

private:
    Ref<engine::Button> cancelButton;
    Ref<engine::Text> cancelTitle;
    OpenCloseEvent onCancelButton;

    DESCRIBED(ConfirmationPopup);
};

} // namespace trovelle
