/*
 * Switches between tabs by walking the whole list, so that selecting one also deselects the
 * others. An index such as -1 matches no entry and hides every page.
 */
#include "game/presentation/widgets/controls/TabsMaanager.hpp"

#include "engine/Describe.hpp"

namespace trovelle {

DESCRIBE(SettingsTapMenu) {
    type.Field("tabSetting", &SettingsTapMenu::tabSetting).Required();
    type.Field("selectedTab", &SettingsTapMenu::selectedTab).Required();
    type.Field("unselectedTab", &SettingsTapMenu::unselectedTab);
    type.Field("ChangeHirachy", &SettingsTapMenu::ChangeHirachy);
}

DESCRIBE(TabsMaanager, Component) {
    type.Field("settingTabs", &TabsMaanager::settingTabs);
    type.Method("SwitchTab", &TabsMaanager::SwitchTab);
}

void SettingsTapMenu::SetSelected(bool selected) const {
    if (selected && ChangeHirachy) {
        // The parent is moved, since it is the one that stands among the other buttons; the last
        // sibling is drawn on top.
        selectedTab->Parent()->SetAsLastSibling();
    }
    selectedTab->SetActive(selected);
    tabSetting->SetActive(selected);
    // This look is optional, while the other two nodes must be set.
    if (unselectedTab) {
        unselectedTab->SetActive(!selected);
    }
}

void TabsMaanager::SwitchTab(int indexTab) {
    for (int i = 0; i < std::ssize(settingTabs); ++i) {
        settingTabs[i].SetSelected(i == indexTab);
    }
}

} // namespace trovelle
