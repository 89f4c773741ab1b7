/*
 * Ties a dropdown to the selected language in both directions: a choice goes to Localization, and
 * OnLocalize brings the current language back.
 */
#include "engine/Describe.hpp"
#include "engine/ui/widgets/Dropdown.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {
namespace {

/// Makes a dropdown list the languages by their English names, and choose among them.
class LanguageDropdown : public Component, public ILocalize {
    void Start() override;
    // Setting the value silently keeps this from calling Choose again.
    void OnLocalize() override { dropdown->SetValueWithoutNotify(Localization::SelectedLanguageIndex()); }
    void Choose(int position) {
        Localization::SelectLanguage(Localization::SupportedLanguages().at(position));
    }

    Ref<engine::Dropdown> dropdown;

    DESCRIBED(LanguageDropdown);
};

DESCRIBE(LanguageDropdown, Component) {
    type.Field("dropdown", &LanguageDropdown::dropdown).Required();
}

void LanguageDropdown::Start() {
    dropdown->SetOptions(Localization::EnglishLanguageNames());
    dropdown->onValueChanged.Add(this, &LanguageDropdown::Choose);
    // Comes after the options are set, because it calls OnLocalize at once, which selects one of
    // them.
    Localization::AddOnLocalizeEvent(*this);
}

} // namespace
} // namespace trovelle
