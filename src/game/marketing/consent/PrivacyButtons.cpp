#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/consent/ConsentForm.hpp"

namespace trovelle {

/// Lets the switches of a screen set the two opt-outs.
class SetPrivacyPreferences : public Component {
public:
    void EnableGDPRTracking() { CCPA::GDPROptOut(false); }
    void DisableGDPRTracking() { CCPA::GDPROptOut(true); }
    void EnableCCPATracking() { CCPA::CCPAOptOut(false); }
    void DisableCCPATracking() { CCPA::CCPAOptOut(true); }

    DESCRIBED(SetPrivacyPreferences);
};

DESCRIBE(SetPrivacyPreferences, Component) {
    type.Method("EnableGDPRTracking", &SetPrivacyPreferences::EnableGDPRTracking);
    type.Method("DisableGDPRTracking", &SetPrivacyPreferences::DisableGDPRTracking);
    type.Method("EnableCCPATracking", &SetPrivacyPreferences::EnableCCPATracking);
    type.Method("DisableCCPATracking", &SetPrivacyPreferences::DisableCCPATracking);
}

/// On a button that opens the consent form again; it hides from players who were never asked.
class ConsentSettings : public Component {
public:
    void OpenConsentSettings() { ConsentForm::ShowPrivacyOptions(); }

private:
    void Awake() override { SetActive(ConsentForm::ConsentStatus() == ConsentForm::Status::Obtained); }

    DESCRIBED(ConsentSettings);
};

DESCRIBE(ConsentSettings, Component) {
    type.Method("OpenConsentSettings", &ConsentSettings::OpenConsentSettings);
}

/// Lets a button open a page in the browser.
class GoToWebsite : public Component {
public:
    void Go_to_website(const std::string& address) { engine::Device::OpenUrl(address); }
    void OpenPrivacyPolicy() { Go_to_website(ConsentForm::PrivacyPolicyUrl()); }

    DESCRIBED(GoToWebsite);
};

DESCRIBE(GoToWebsite, Component) {
    type.Method("Go_to_website", &GoToWebsite::Go_to_website);
    type.Method("OpenPrivacyPolicy", &GoToWebsite::OpenPrivacyPolicy);
}

} // namespace trovelle
