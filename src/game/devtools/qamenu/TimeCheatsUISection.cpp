/*
 * Shifts the game clock by a number of days and hours and shows the real and the shifted time side
 * by side. The buttons hand a time span to NTimeManager, where zero means no shift, and Update
 * reads both clocks again on each call, so the handlers need not refresh the texts. The shift is
 * kept outside this page and outlives it.
 */
#include "engine/Describe.hpp"
#include "engine/base/Text.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "game/devtools/overlays/TimeDebug.hpp"
#include "game/devtools/qamenu/CheatsUISection.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/shell/time/ZiziveTime.hpp"

namespace trovelle {
namespace {

using engine::TimeSpan;

/// The menu is made anew each time, and only a first look at the clock resets it.
Global<bool> wasShownBefore;

// An empty field counts as 0, so filling in only the days or only the hours is enough. Text that
// is not a whole number yields no value, which the caller must check.
std::optional<int> NumberIn(const engine::TextField& field) {
    return field.GetText().empty() ? 0 : engine::ParseInt(field.GetText());
}

} // namespace

/// The QA menu's page that shifts the game clock, until the game is closed.
class TimeCheatsUISection : public CheatsUISection {
    void Start() override;
    void Update() override;
    void OnOverwriteHoursButtonClick();
    void OnResetTimeButtonClick();
    void OnReloadSceneButtonClick();

    Ref<engine::Text> currentTimeText;
    Ref<engine::Text> overwrittenTimeText;
    Ref<engine::TextField> daysInputField;
    Ref<engine::TextField> hoursInputField;
    Ref<engine::Toggle> showOverlay;

    DESCRIBED(TimeCheatsUISection);
};

DESCRIBE(TimeCheatsUISection, CheatsUISection) {
    type.Field("currentTimeText", &TimeCheatsUISection::currentTimeText).Required();
    type.Field("overwrittenTimeText", &TimeCheatsUISection::overwrittenTimeText).Required();
    type.Field("daysInputField", &TimeCheatsUISection::daysInputField).Required();
    type.Field("hoursInputField", &TimeCheatsUISection::hoursInputField).Required();
    type.Field("showOverlay", &TimeCheatsUISection::showOverlay).Required();
    type.Method("OnOverwriteHoursButtonClick", &TimeCheatsUISection::OnOverwriteHoursButtonClick);
    type.Method("OnResetTimeButtonClick", &TimeCheatsUISection::OnResetTimeButtonClick);
    type.Method("OnReloadSceneButtonClick", &TimeCheatsUISection::OnReloadSceneButtonClick);
}

void TimeCheatsUISection::Start() {
    // The exchange returns the old flag while setting it: false on the first visit, which resets
    // the clock, and true later, which leaves a chosen shift alone.
    if (!std::exchange(*wasShownBefore, true)) {
        NTimeManager::OverwriteCurrentTime(TimeSpan::Zero());
    }
    const auto overlay = OneInScene<TimeDebug>();
    // The toggle copies the overlay's state before the listener is attached, so opening the page
    // does not switch the overlay.
    showOverlay->SetIsOn(overlay->IsActiveAndEnabled());
    showOverlay->onValueChanged.Add(overlay, &Component::SetActive);
}

void TimeCheatsUISection::Update() {
    currentTimeText->SetText(engine::Format("Current: {0:dd/MM/yyyy hh:mm tt}", ZiziveTime::Now()));
    overwrittenTimeText->SetText(
        engine::Format("Overwritten: {0:dd/MM/yyyy hh:mm tt}", NTimeManager::CurrentTime()));
}

void TimeCheatsUISection::OnOverwriteHoursButtonClick() {
    const auto days = NumberIn(*daysInputField);
    const auto hours = NumberIn(*hoursInputField);
    // Unless both fields can be read, the clock stays as it is and no result is announced.
    if (days && hours) {
        // 1 day and 6 hours give 1 * 24.0 + 6 = 30 hours. The 24.0 makes this a floating-point
        // sum, so a large number of days cannot overflow an int.
        NTimeManager::OverwriteCurrentTime(TimeSpan::FromHours(*days * 24.0 + *hours));
        NotifyResult("Time Overwritten");
    }
}

void TimeCheatsUISection::OnResetTimeButtonClick() {
    // Only the clock is reset; the numbers in the input fields stay for another try.
    NTimeManager::OverwriteCurrentTime(TimeSpan::Zero());
    NotifyResult("Time Reset");
}

void TimeCheatsUISection::OnReloadSceneButtonClick() {
    MirelGameManager::Instance()->ReloadZone();
    NotifyResult("Scene Reloaded");
}

} // namespace trovelle
