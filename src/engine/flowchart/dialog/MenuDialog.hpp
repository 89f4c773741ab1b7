#pragma once

#include "engine/scene/Callback.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

class Block;
class Button;
class Text;

/// The window of a conversation's answers. Only one of them can be chosen.
class MenuDialog : public Component {
public:
    struct Option {
        std::string text;
        bool interactable = true;
        /// Which of the window's button templates shows it.
        int templateIndex = 0;
        Callback<> action;
    };

    /// Shows the window, and keeps the question up beside it. The answers take taps once the window has come
    /// in.
    void AddOption(Option option);
    void SetTitle(std::string_view text);
    /// Removes the options and the title.
    void Clear();
    /// Clears and hides the window, lets the question go, and runs the block if there is one.
    void CloseAndCall(Ref<Block> target);

protected:
    virtual void ShowOption(Button& button, const std::string& text);
    virtual void SelectOption(Ref<Button> /*button*/, Callback<> action) { action(); }

    const std::vector<Ref<Button>>& Buttons() const { return buttons; }

private:
    void OnDisable() override;
    Task<> Reveal();
    void TakeTaps(bool take);

    std::vector<Ref<Button>> buttonTemplates;
    Ref<Node> buttonGroup;
    Ref<Text> title;

    std::vector<Ref<Button>> buttons;
    bool isOptionSelected = false;

    DESCRIBED(MenuDialog);
};

} // namespace engine
