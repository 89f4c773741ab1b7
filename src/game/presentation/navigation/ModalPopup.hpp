#pragma once

#include "game/presentation/navigation/NavigationItem.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace trovelle {

/// A screen with sounds, and optionally a title, a message and an accept button.
class ModalPopup : public NavigationItem {
public:
    void Close() override;
    virtual void OnAcceptButton() { onAcceptButton(); }
    void SetOnAccept(OpenCloseEvent callback) { onAcceptButton = std::move(callback); }
    Ref<engine::Text> Title() const;
    Ref<engine::Text> Message() const;

    OpenCloseEvent onAcceptButton;

protected:
    void OnEnable() override;
    void Start() override;

    Ref<engine::Button> acceptButton;
    Ref<engine::Text> title;
    Ref<engine::Text> message;
    std::string openSFX = "MENU_OPEN";
    std::string closeSFX = "MENU_CLOSE";

private:
    DESCRIBED(ModalPopup);
};

} // namespace trovelle
