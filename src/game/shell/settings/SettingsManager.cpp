/*
 * Runs the settings page: its two rows of tabs, its version text and the links and popups it
 * opens. Enabling the page resets both rows to their first tab, and the help row also tells
 * ContactHelp which inquiry is meant. Links go through OpenURL, which decides by the stored age
 * whether to open at once or through a popup. The small window class at the end closes the page
 * when it is shown outside the phone.
 */
#include "game/shell/settings/SettingsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/text/Text.hpp"
#include "game/AppInfo.hpp"
#include "game/economy/rewardscreens/MirelConfirmationPopup.hpp"
#include "game/marketing/consent/CCPA.hpp"
#include "game/marketing/consent/ConsentForm.hpp"
#include "game/marketing/support/ContactHelp.hpp"
#include "game/phone/PhonePopup.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

// Every tab is told its state, not just the two that change, so the row is right whatever it
// showed before. An index outside the list leaves all of them unselected.
void Select(const std::vector<SettingsTapMenu>& tabs, int index) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        tabs[i].SetSelected(i == index);
    }
}

} // namespace

DESCRIBE(SettingsManager, Component) {
    type.Field("version", &SettingsManager::version).Required();
    type.Field("settingTabs", &SettingsManager::settingTabs);
    type.Field("helpTabs", &SettingsManager::helpTabs);
    type.Field("help", &SettingsManager::help).Required();
    type.Method("SwitchTab", &SettingsManager::SwitchTab);
    type.Method("SwitchHelpTap", &SettingsManager::SwitchHelpTap);
    type.Method("OpenPrivacyPolicy", &SettingsManager::OpenPrivacyPolicy);
    type.Method("OpenURL", &SettingsManager::OpenURL);
    type.Method("OpenLanguagePopup", &SettingsManager::OpenLanguagePopup);
    type.Method("OpenCodesPopup", &SettingsManager::OpenCodesPopup);
    type.Method("OnClosePopup", &SettingsManager::OnClosePopup);
}

void SettingsManager::OnEnable() {
    version->SetText(AppInfo::Version());
    SwitchTab(0);
    SwitchHelpTap(0);
}

void SettingsManager::SwitchTab(int index) {
    Select(settingTabs, index);
}

void SettingsManager::SwitchHelpTap(int index) {
    Select(helpTabs, index);
    // Tabs count from 0 and inquiries from 1, so the third tab, index 2, gives inquiry 3.
    help->SetInquiry(index + 1);
}

void SettingsManager::OpenPrivacyPolicy() {
    OpenURL(ConsentForm::PrivacyPolicyUrl());
}

void SettingsManager::OpenURL(const std::string& url) {
    const auto hud = MirelGameManager::MainHud();
    // The address is captured by copy, because the popup may call this after OpenURL has returned,
    // when the reference could be gone.
    const Callback<> open(hud, [url] { engine::Device::OpenUrl(url); });
    // The comparison is strict, so a player whose age equals adultAge still goes through the
    // popup.
    if (engine::Preferences::GetInt(CCPA::playerAgeKey) > CCPA::adultAge) {
        open();
        return;
    }
    // Nothing is opened here: the link waits in the callback given to the popup.
    hud->OpenCofirmationPopup("ExitApp_Title", "ExitApp_Description", "LevelUp_Accept",
                              "DecorationPopup_setPurchaseCancelButton", open, {})
        ->SetOnlyAcceptButton();
}

void SettingsManager::OpenLanguagePopup() {
    MirelGameManager::MainHud()->CallModalPopupWithName("Language_popup", false);
}

void SettingsManager::OpenCodesPopup() {
    MirelGameManager::MainHud()->CallModalPopupWithName("Codes_Popup", false);
}

void SettingsManager::OnClosePopup() {
    // The page can also stand in the HUD's window, where no PhonePopup is above it. Then this does
    // nothing, and SettingsPopup does the closing.
    if (const auto phone = GetComponentInParent<PhonePopup>()) {
        phone->onClosePhoneApp.Raise();
    }
}

/// The window in which the HUD shows the page of settings, without the phone around it.
class SettingsPopup : public ModalWithClosePopup {
public:
    void OnClosePopup() { controller->PopPresentedNavigationItem(); }

    DESCRIBED(SettingsPopup);
};

DESCRIBE(SettingsPopup, ModalWithClosePopup) {
    type.Method("OnClosePopup", &SettingsPopup::OnClosePopup);
}

} // namespace trovelle
