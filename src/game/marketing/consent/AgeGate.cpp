/*
 * Two ways to enter an age, both stored under `CCPA::playerAgeKey`, where `CCPA::isMinor` reads
 * it. `AgeGate` takes it from a slider and also reports it as an event; `AgeGateNumpad` builds it
 * digit by digit from key presses. Each keeps the age in `currentAge`, where 0 means that none has
 * been chosen and the OK button is withheld.
 */
#include "game/marketing/consent/AgeGate.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/Slider.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

namespace {
// The top of the slider stands for this age and everything above it, hence the "65+" label.
constexpr int oldestOnSlider = 65;
constexpr int languageWithTerms = 5;
// What the splash leaves in "PlayerAge" until the player has been asked.
constexpr int unaskedAge = 999;

std::string AgeText(int age) {
    return age > 0 ? std::to_string(age) : "- -";
}
} // namespace

DESCRIBE(AgeGate, Component) {
    type.Field("ageText", &AgeGate::ageText).Required();
    type.Field("ageSlider", &AgeGate::ageSlider).Required();
    type.Field("okButton", &AgeGate::okButton).Required();
    type.Field("termsOfService", &AgeGate::termsOfService);
    type.Method("SetAgeText", &AgeGate::SetAgeText);
    type.Method("SetAge", &AgeGate::SetAge);
}

void AgeGate::Start() {
    if (termsOfService && Localization::SelectedLanguage() == languageWithTerms) {
        termsOfService->SetActive(true);
    }
    // The slider starts at the age the player already gave, so that the settings never show it as unknown.
    const int stored = engine::Preferences::GetInt(CCPA::playerAgeKey, 0);
    // Without the second test the placeholder 999 would be cut to 65 and shown as if the player
    // had chosen it.
    if (stored > 0 && stored != unaskedAge) {
        // No change event fires here, so `SetAgeText` is called below to bring the label, the
        // button and `currentAge` in line.
        ageSlider->SetValueWithoutNotify(static_cast<float>(std::min(stored, oldestOnSlider)));
    }
    SetAgeText();
}

void AgeGate::SetAgeText() {
    // The cast drops fractions: a slider at 17.8 gives 17.
    currentAge = static_cast<int>(ageSlider->Value());
    ageText->SetText(currentAge == oldestOnSlider ? "65+" : AgeText(currentAge));
    okButton->SetActive(currentAge != 0);
}

void AgeGate::SetAge() {
    // Keeps the stored age between 1 and 65, even if this is called while the slider still stands
    // at 0.
    const int age = std::clamp(currentAge, 1, oldestOnSlider);
    engine::Preferences::SetInt(CCPA::playerAgeKey, age);
    ZMAnalyticsAdapter::SendEvent("AgeGate_Set", {{"age", age}});
}

DESCRIBE(AgeGateNumpad, Component) {
    type.Field("ageText", &AgeGateNumpad::ageText).Required();
    type.Field("numberButtons", &AgeGateNumpad::numberButtons).Required();
    type.Field("backButton", &AgeGateNumpad::backButton).Required();
    type.Field("okButton", &AgeGateNumpad::okButton).Required();
    type.Field("ageGateRoot", &AgeGateNumpad::ageGateRoot);
}

void AgeGateNumpad::Awake() {
    for (const auto& button : numberButtons) {
        // One handler serves all number keys; the captured button tells it which digit to read.
        button->onClick.Add(this, [this, button] { OnNumberTap(button); });
    }
    backButton->onClick.Add(this, &AgeGateNumpad::OnBackTap);
    okButton->onClick.Add(this, &AgeGateNumpad::OnAcceptTap);
    // Starts with no age: the label shows "- -" and OK cannot be pressed.
    SetAgeButton(0);
}

// Through the keys themselves, so that a keystroke counts exactly when a tap would.
void AgeGateNumpad::Update() {
    for (const engine::Keystroke& stroke : engine::Input::Keystrokes()) {
        if (stroke.key == "Backspace") {
            backButton->Click();
        }
        // One keystroke may carry several characters, and each presses its own key. Characters
        // that no key shows are skipped.
        for (const char typed : stroke.text) {
            if (const auto key = KeyOf(typed)) {
                key->Click();
            }
        }
    }
}

Ref<engine::Button> AgeGateNumpad::KeyOf(char digit) const {
    const auto shows = [digit](const Ref<engine::Button>& key) {
        // The whole label has to equal the typed character, so a key is found only if its text is
        // that one digit.
        return key->GetComponentInChildren<engine::Text>()->PlainText() == std::string(1, digit);
    };
    const auto found = std::ranges::find_if(numberButtons, shows);
    return found == numberButtons.end() ? Ref<engine::Button>() : *found;
}

void AgeGateNumpad::OnNumberTap(Ref<engine::Button> button) {
    // The label is the key's value. It has to begin with a number, since `std::stoi` throws
    // otherwise.
    SetAgeButton(std::stoi(button->GetComponentInChildren<engine::Text>()->PlainText()));
}

void AgeGateNumpad::SetAgeButton(int digit) {
    // Keeps the last digit and appends the new one: 1 then 7 gives 17, and a further 5 gives 75.
    // Taking a digit away divides by ten, so 75 becomes 7 and then 0. With single digits the age
    // stays between 0 and 99.
    currentAge = digit >= 0 ? currentAge % 10 * 10 + digit : currentAge / 10;
    ageText->SetText(AgeText(currentAge));
    okButton->SetInteractable(currentAge > 0);
}

void AgeGateNumpad::OnAcceptTap() {
    Log::Info("AGE INT {}", currentAge);
    engine::Preferences::SetInt(CCPA::playerAgeKey, currentAge);
    (ageGateRoot ? *ageGateRoot : GetNode()).SetActive(false);
}

} // namespace trovelle
