/*
 * Decides on each enabling which of two privacy buttons to show: never both, and neither for a
 * minor. One button leads to the consent form. The other opens a dialog whose answer passes
 * through SetCCPATracking to CCPA, and an opt-out there leads on to QuitApp.
 */
#include "game/marketing/consent/ShowCCPAOrUMP.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/consent/ConsentForm.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

DESCRIBE(ShowCCPAOrUMP, Component) {
    type.Field("privacyOptionsButton", &ShowCCPAOrUMP::privacyOptionsButton).Required();
    type.Field("doNotSellButton", &ShowCCPAOrUMP::doNotSellButton).Required();
    type.Method("OpenPrivacyOptionsSettings", &ShowCCPAOrUMP::OpenPrivacyOptionsSettings);
    type.Method("OpenDoNotSellMyDataSettings", &ShowCCPAOrUMP::OpenDoNotSellMyDataSettings);
}

void ShowCCPAOrUMP::OnEnable() {
    const std::string currency = engine::Preferences::GetString("CountryCurrencyCode", "nan");
    Log::Info("CCPA {}", currency);
    // With no currency stored, the fallback "nan" counts as possibly American, so an unknown
    // country still gets the opt-out. "EUR" does not, unless IsQAPlaying is 1.
    const bool mayBeInUs =
        currency == "USD" || currency == "nan" || engine::Preferences::GetInt("IsQAPlaying") == 1;
    const bool hasForm = ConsentForm::ConsentStatus() == ConsentForm::Status::Obtained;
    privacyOptionsButton->SetActive(!CCPA::isMinor() && hasForm);
    doNotSellButton->SetActive(!CCPA::isMinor() && !hasForm && mayBeInUs);
}

void ShowCCPAOrUMP::OpenPrivacyOptionsSettings() {
    ConsentForm::ShowPrivacyOptions();
}

void ShowCCPAOrUMP::OpenDoNotSellMyDataSettings() {
    // The answer is the index of the label: 0, the opt-out, becomes tracking false, so the order
    // of the two labels must not change.
    engine::Dialogs::Show(
        Localization::Get("Privacy_Ccpa_Title"),
        Localization::GetFormat("Privacy_Ccpa_Text", ConsentForm::PrivacyPolicyUrl()),
        {Localization::Get("Privacy_Ccpa_OptOut"), Localization::Get("Privacy_Ccpa_Return")},
        {this, [this](int button) { SetCCPATracking(button != 0); }});
}

void ShowCCPAOrUMP::SetCCPATracking(bool tracking) {
    // The flag is inverted here, and the choice is set before CloseOnceSaved is called. With
    // tracking true the game carries on.
    CCPA::CCPAOptOut(!tracking);
    if (!tracking) {
        CCPA::CloseOnceSaved({Localization::Get("Privacy_Ccpa_Reset"),
                              Localization::Get("Privacy_Ccpa_Unsaved"), Localization::Get("Privacy_Ok")},
                             &ShowCCPAOrUMP::QuitApp);
    }
}

// The settings may have closed by the time the message is answered, and the game closes all the same.
void ShowCCPAOrUMP::QuitApp() {
    engine::Runtime::RequestQuit();
}

} // namespace trovelle
