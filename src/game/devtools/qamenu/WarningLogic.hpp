#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace trovelle {

/// The QA menu's message box. Either button closes it.
class WarningLogic : public Component {
public:
    /// A button with an empty caption is hidden.
    void SetTexts(const std::string& text, const std::string& firstOption,
                  const std::string& secondOption = {});
    void SetCallBacks(Callback<> first, Callback<> second = {});
    void ShowWarning() { SetActive(true); }
    void CloseWarning();

private:
    void Awake() override;
    void Answer(Callback<> action);

    Ref<engine::Text> message;
    Ref<engine::Button> yes;
    Ref<engine::Button> no;

    Callback<> onYes;
    Callback<> onNo;

    DESCRIBED(WarningLogic);
};

} // namespace trovelle
