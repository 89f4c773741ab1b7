/*
 * Shows one step's tab as normal, selected or done, and reports taps on it. The popup sets the tab
 * up with InitStyleStep and then moves it between states with SetState, which refreshes the
 * visuals and pulses a newly selected tab.
 */
#include "game/dressing/styling/StyleMeTab.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/widgets/Button.hpp"

namespace trovelle {

DESCRIBE(StyleMeTab, Component) {
    type.Field("normalVisual", &StyleMeTab::normalVisual);
    type.Field("selectedVisual", &StyleMeTab::selectedVisual);
    type.Field("doneVisual", &StyleMeTab::doneVisual);
    type.Field("icons", &StyleMeTab::icons);
    type.Field("button", &StyleMeTab::button).Required();
    type.Method("OnClick", &StyleMeTab::OnClick);
}

void StyleMeTab::InitStyleStep(int index, Callback<int> onSelect, Ref<engine::Picture> icon) {
    indexStep = index;
    onSelectTab = std::move(onSelect);
    // No pulse here: it would cancel the tab's entrance.
    currentState = index == 0 ? TabState::Selected : TabState::Normal;
    UpdateVisuals();
    for (const auto image : icons) {
        image->SetPicture(icon);
    }
}

void StyleMeTab::SetState(TabState state) {
    currentState = state;
    UpdateVisuals();
    if (state == TabState::Selected) {
        StartRoutine(Pulse());
    }
}

// Only a Done tab answers. It selects itself first, and the callback then lets the popup update
// the tab that was left.
void StyleMeTab::OnClick() {
    if (currentState == TabState::Done) {
        SetState(TabState::Selected);
        onSelectTab(indexStep);
    }
}

void StyleMeTab::UpdateVisuals() {
    using enum TabState;
    button->SetInteractable(currentState == Done);
    for (const auto& [state, look] :
         {std::pair(Normal, normalVisual), {Selected, selectedVisual}, {Done, doneVisual}}) {
        // The three visuals are optional, so an unassigned one is skipped.
        if (look) {
            look->SetActive(state == currentState);
        }
    }
}

Task<> StyleMeTab::Pulse() {
    constexpr float pressedScale = 0.8f;
    constexpr float downSeconds = 0.125f;
    constexpr float upSeconds = 0.15f;
    // Cancelling may leave the tab at some size in between, for example halfway through its
    // entrance, so the scale is set to 1 before the dip to 0.8 and back.
    engine::Tween::CancelAll(GetNode());
    co_await engine::Frames(2);
    GetNode().SetLocalScale(Vec3(1));
    co_await engine::Tween::Scale(GetNode(), Vec3(pressedScale), downSeconds);
    engine::Tween::Scale(GetNode(), Vec3(1), upSeconds);
}

} // namespace trovelle
