/*
 * Decides from a stored answer and the device's time zone whether to ask, shows the question and
 * stores the reply. The presence of the preference is what marks the question as answered, so
 * `Gather` simply waits for it to appear.
 */
#include "game/marketing/consent/ConsentForm.hpp"

#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/marketing/servicekeys/KeysFile.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle::ConsentForm {

namespace {
/// The providers that the player allows, as "version~number.number".
constexpr std::string_view providersKey = "IABTCF_AddtlConsent";
const ServiceKey privacyPolicyUrl("", "PrivacyPolicyURL");

void StoreAnswer(int button) {
    // Button 0 is the first label given in `ShowPrivacyOptions`, the one that allows; changing
    // that order would swap the answers. A refusal stores the version with no provider after it.
    engine::Preferences::SetString(providersKey, button == 0 ? "2~2878" : "2~");
}
} // namespace

bool IsInEurope() {
    const int hours = engine::Clock::UtcOffset().Hours();
    // Both ends count: an offset of 3 hours is inside, one of 4 is not.
    return hours >= -2 && hours <= 3;
}

Status ConsentStatus() {
    // A refusal counts as obtained too, and a stored answer holds even if the time zone changes
    // later.
    if (engine::Preferences::HasKey(providersKey)) {
        return Status::Obtained;
    }
    return IsInEurope() ? Status::Required : Status::NotRequired;
}

Task<> Gather() {
    if (ConsentStatus() == Status::Required) {
        ShowPrivacyOptions();
        co_await engine::Until([] { return ConsentStatus() == Status::Obtained; });
    }
}

void ShowPrivacyOptions() {
    using engine::Dialogs::Answer;
    engine::Dialogs::Show(Localization::Get("Privacy_Form_Title"), Localization::Get("Privacy_Form_Text"),
                          {Localization::Get("Privacy_Form_Allow"), Localization::Get("Privacy_Form_Refuse")},
                          Callback<int>::Unowned(StoreAnswer),
                          ConsentStatus() == Status::Required ? Answer::Required : Answer::Optional);
}

std::string PrivacyPolicyUrl() {
    return privacyPolicyUrl.Value();
}

} // namespace trovelle::ConsentForm
