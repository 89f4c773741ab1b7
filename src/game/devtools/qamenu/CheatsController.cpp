/*
 * Runs the QA menu. Start collects the sections below it, fills the dropdown with their captions
 * and opens the first one; a later choice disables the section opened last and enables the new
 * one. Results reach the controller through each section's event and end in one line of text. The
 * toggle keeps a preference that tells whether the menu button is wanted, and shows or hides that
 * button at once.
 */
#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Dropdown.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/qamenu/CheatsUISection.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

/// The QA menu: it shows one of the sections under it, and the result of what was done last.
class CheatsController : public Component {
public:
    // These are static, so that listeners can subscribe without having a controller at hand.
    static inline Global<Event<>> OnShow;
    static inline Global<Event<>> OnClose;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSectionDropdownChanged(int index);
    // An empty result leaves just the label, which is how a change of section wipes the previous
    // result.
    void OnSectionResultChanged(const std::string& result) {
        resultText->SetOutsideText("Cheat Result: " + result);
    }
    void OnMenuToggleChanged(bool on);

    Ref<engine::Dropdown> sectionsDropdown;
    Ref<engine::Text> resultText;
    Ref<engine::Toggle> ShowOnMenu;

    // In the same order as the dropdown's captions, so that the dropdown's index is also the index
    // here.
    std::vector<Ref<CheatsUISection>> sections;
    Ref<CheatsUISection> lastOpenedSection;

    DESCRIBED(CheatsController);
};

DESCRIBE(CheatsController, Component) {
    type.Field("sectionsDropdown", &CheatsController::sectionsDropdown).Required();
    type.Field("resultText", &CheatsController::resultText).Required();
    type.Field("ShowOnMenu", &CheatsController::ShowOnMenu).Required();
}

void CheatsController::Start() {
    // Set without notice and before the handler is added, so that showing the stored choice does
    // not store it again.
    ShowOnMenu->SetIsOnWithoutNotify(engine::Preferences::HasKey(CheatsManager::qaMenuKey));
    ShowOnMenu->onValueChanged.Add(this, &CheatsController::OnMenuToggleChanged);

    // Inactive sections are included because a section that is not open is inactive, and would be
    // missing from the dropdown.
    sections = GetComponentsInChildren<CheatsUISection>(engine::Inactive::Include);
    std::vector<std::string> captions;
    for (const auto& section : sections) {
        // Every section that has woken passes on the manager's results, so one result can arrive
        // several times; each arrival just sets the same text.
        section->onResultChanged.Add(this, &CheatsController::OnSectionResultChanged);
        captions.push_back(section->Caption());
    }
    sectionsDropdown->SetOptions(std::move(captions));
    sectionsDropdown->onValueChanged.Add(this, &CheatsController::OnSectionDropdownChanged);
    // Opens the first section by hand, as no choice has been made yet. There must be at least one,
    // since at() throws on an empty list.
    OnSectionDropdownChanged(0);
}

void CheatsController::OnEnable() {
    Log::Info("Open");
    OnShow->Raise();
}

void CheatsController::OnDisable() {
    Log::Info("Close");
    OnClose->Raise();
}

void CheatsController::OnSectionDropdownChanged(int index) {
    OnSectionResultChanged("");
    if (lastOpenedSection) {
        lastOpenedSection->Disable();
    }
    lastOpenedSection = sections.at(index);
    lastOpenedSection->Enable();
}

void CheatsController::OnMenuToggleChanged(bool on) {
    if (on) {
        // Start looks at whether the key exists and not at its value, so switching off deletes the
        // key instead of storing a "no".
        engine::Preferences::SetString(CheatsManager::qaMenuKey, engine::Device::Facts().uniqueId);
        Zelt::CheatsManager()->ShowButtonInMenu();
    } else {
        engine::Preferences::DeleteKey(CheatsManager::qaMenuKey);
        Zelt::CheatsManager()->HideButtonMenu();
    }
}

} // namespace trovelle
