#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace trovelle {

/// Warns that the next step leaves the game. It lies over the stack of screens, and takes the back key.
class OutAppMessage : public Component {
public:
    /// Accepting opens the address and then calls back. An empty title keeps the template's.
    void SetMessage(const std::string& text, std::string address, Callback<> accept,
                    const std::string& titleText);
    void SetMessageSimple(const std::string& text, Callback<> accept, const std::string& titleText);
    void OnAccept();
    void OnCancel();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // After the stack has looked at the back key, or it would act on the same press.
    void LateUpdate() override;

    Ref<engine::Text> title;
    Ref<engine::Text> message;
    Ref<engine::Button> acceptButton;
    std::vector<Ref<engine::Button>> closeButtons;

    std::string url;
    Callback<> onAccept;

    DESCRIBED(OutAppMessage);
};

/// The same warning as a plain panel with its own texts, which is kept for the next time.
class OutOfAppPopup : public Component {
public:
    void Show(Callback<> accept);
    void Accept();
    void Cancel() { panel->SetActive(false); }

private:
    Ref<Node> panel;
    Callback<> onAccept;

    DESCRIBED(OutOfAppPopup);
};

} // namespace trovelle
