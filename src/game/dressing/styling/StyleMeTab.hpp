#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Image;
class Picture;
} // namespace engine

namespace trovelle {

/// The tab of one step of a styling. Only a step that was left with a choice can be gone back to.
class StyleMeTab : public Component {
public:
    NESTED_ENUM(TabState, Normal, Selected, Done);

    void InitStyleStep(int index, Callback<int> onSelect, Ref<engine::Picture> icon);
    void SetState(TabState state);
    void OnClick();

private:
    void UpdateVisuals();
    Task<> Pulse();

    Ref<Node> normalVisual;
    Ref<Node> selectedVisual;
    Ref<Node> doneVisual;
    std::vector<Ref<engine::Image>> icons;
    Ref<engine::Button> button;

    TabState currentState = TabState::Normal;
    Callback<int> onSelectTab;
    int indexStep = 0;

    DESCRIBED(StyleMeTab);
};

} // namespace trovelle
