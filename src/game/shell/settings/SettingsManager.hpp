#pragma once

#include "game/presentation/widgets/controls/TabsMaanager.hpp"

namespace engine {
class Text;
} // namespace engine

namespace trovelle {

class ContactHelp;

/// The tabbed page of settings, which the phone and the HUD's settings window both show.
class SettingsManager : public Component {
public:
    void SwitchTab(int index);
    /// Also chooses the subject of the support mail.
    void SwitchHelpTap(int index);
    static void OpenPrivacyPolicy();
    /// A player of 16 or under is first told that this leaves the game.
    static void OpenURL(const std::string& url);
    static void OpenLanguagePopup();
    static void OpenCodesPopup();
    /// Goes back to the phone's home screen.
    void OnClosePopup();

private:
    void OnEnable() override;

    Ref<engine::Text> version;
    std::vector<SettingsTapMenu> settingTabs;
    std::vector<SettingsTapMenu> helpTabs;
    Ref<ContactHelp> help;

    DESCRIBED(SettingsManager);
};

} // namespace trovelle
