#pragma once

#include "game/Common.hpp"

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

namespace trovelle {

/// Asks for the player's age with a slider.
class AgeGate : public Component {
public:
    void SetAgeText();
    void SetAge();

private:
    void Start() override;

    Ref<engine::Text> ageText;
    Ref<engine::Slider> ageSlider;
    Ref<Node> okButton;
    Ref<Node> termsOfService;
    int currentAge = 0;

    DESCRIBED(AgeGate);
};

/// Asks for the player's age with a keypad, and hides itself once it is stored. A keyboard's digits and
/// backspace press its keys.
class AgeGateNumpad : public Component {
public:
    /// Adds a digit, of which the last two count. A negative one takes the last away.
    void SetAgeButton(int digit);
    void OnNumberTap(Ref<engine::Button> button);
    void OnBackTap() { SetAgeButton(-1); }
    void OnAcceptTap();

private:
    void Awake() override;
    void Update() override;
    Ref<engine::Button> KeyOf(char digit) const;

    Ref<engine::Text> ageText;
    std::vector<Ref<engine::Button>> numberButtons;
    Ref<engine::Button> backButton;
    Ref<engine::Button> okButton;
    /// What to hide, if not its own node.
    Ref<Node> ageGateRoot;
    int currentAge = 0;

    DESCRIBED(AgeGateNumpad);
};

} // namespace trovelle
