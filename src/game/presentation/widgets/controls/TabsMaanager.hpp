#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// One tab of the settings: its page, and the two looks of its button.
struct SettingsTapMenu {
    void SetSelected(bool selected) const;

    Ref<Node> tabSetting;
    Ref<Node> selectedTab;
    Ref<Node> unselectedTab;
    /// The selected button comes in front of the others.
    bool ChangeHirachy = false;

    DESCRIBED(SettingsTapMenu);
};

/// Shows one tab of several.
class TabsMaanager : public Component {
public:
    /// An index that is none of theirs deselects all.
    void SwitchTab(int indexTab);

private:
    std::vector<SettingsTapMenu> settingTabs;

    DESCRIBED(TabsMaanager);
};

} // namespace trovelle
