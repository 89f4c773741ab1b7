/*
 * Offers three texts for callers to fill in and one callback for the accept button. Accepting does
 * not close the popup by itself; that is left to the callback.
 */
#pragma once

#include "game/presentation/navigation/NavigationItem.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace trovelle {

/// A silent message with an accept button.
class AlertPopup : public NavigationItem {
public:
    void OnAcceptButton() { onAcceptButton(); }
    void SetOnAccept(OpenCloseEvent callback) { onAcceptButton = std::move(callback); }
    Ref<engine::Text> Title() const { return title; }
    Ref<engine::Text> Message() const { return message; }
    Ref<engine::Text> AcceptTitle() const { return acceptTitle; }

protected:
    // An override has to call this one, or the accept button stays unconnected.
    void Start() override;

    Ref<engine::Button> acceptButton;

private:
    Ref<engine::Text> title;
    Ref<engine::Text> message;
    Ref<engine::Text> acceptTitle;
    OpenCloseEvent onAcceptButton;

    DESCRIBED(AlertPopup);
};

} // namespace trovelle
