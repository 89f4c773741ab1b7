/*
 * Shows which language is in use and passes a tap on another one to Localization. Each entry
 * listens to Localization while it is enabled and redraws itself from the selected index, so the
 * entries hold no copy of the choice. The two kinds differ in their look: one swaps a pair of
 * nodes and shares a static reference to the option selected last, the other tints a picture. The
 * popup around them only closes itself.
 */
#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/ui/Image.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

/// Stands for one language on the language screen, and redraws itself when the language changes.
class LanguageEntry : public Component, public ILocalize {
public:
    void OnLocalize() override { DrawLanguage(); }
    virtual void DrawLanguage() = 0;

    // The code has to match an entry of LanguageCodes() exactly, since the index looked up in
    // IsSelectedLanguage and the call in SelectLanguage both rest on it.
    void Validate(engine::Problems& problems) const override {
        if (std::ranges::count(Localization::LanguageCodes(), language) == 0) {
            problems.Add("there is no language \"{}\"", language);
        }
    }

protected:
    bool IsSelectedLanguage() const {
        return Localization::GetLanguageIndex(language) == Localization::SelectedLanguage();
    }
    void SelectLanguage() const { Localization::SelectLanguage(language); }

private:
    // Adding and removing follow enable and disable in pairs, so a disabled entry is not redrawn
    // by the event.
    void OnEnable() override { Localization::AddOnLocalizeEvent(*this); }
    void OnDisable() override { Localization::RemoveOnLocalizeEvent(*this); }

    std::string language;

    DESCRIBED(LanguageEntry);
};

DESCRIBE(LanguageEntry, Component) {
    type.Field("language", &LanguageEntry::language).Required();
}

/// An entry with a selected and an unselected look. One is selected at a time.
class LangOption : public LanguageEntry {
public:
    void DrawLanguage() override { SetSelected(isLanguageActive ? IsSelectedLanguage() : isActiveByDefault); }

    void SetSelected(bool selected) {
        // A tween still running on the node is cancelled first, so that it cannot go on changing
        // the look after the switch.
        engine::Tween::CancelAll(selectedState);
        selectedState->SetActive(selected);
        unselectedState->SetActive(!selected);
        // Only selecting writes the shared reference. An option that is switched off leaves it
        // alone, so until another is selected it still names the last one.
        if (selected) {
            *currentlySelectedButton = this;
        }
    }

    // With option A selected and B tapped, the reference names A, so A is switched off first; then
    // SetSelected(true) makes B the shared one, and its language is selected. A tap on the option
    // already selected skips the first part but still selects its language again.
    void OnButtonClicked() {
        if (const Ref<LangOption> other = *currentlySelectedButton; other && &*other != this) {
            Log::Info("null or not this button {}", Name());
            other->SetSelected(false);
        }
        Log::Info("clicked here");
        SetSelected(true);
        SelectLanguage();
        Log::Info("Selected language: {}", Name());
    }

private:
    // One for the whole class, and empty until an option is first selected.
    static inline Global<Ref<LangOption>> currentlySelectedButton;

    Ref<Node> unselectedState;
    Ref<Node> selectedState;
    /// When off, it does not follow the language, and shows the look of isActiveByDefault.
    bool isLanguageActive = true;
    bool isActiveByDefault = false;

    DESCRIBED(LangOption);
};

DESCRIBE(LangOption, LanguageEntry) {
    type.Field("unselectedState", &LangOption::unselectedState).Required();
    type.Field("selectedState", &LangOption::selectedState).Required();
    type.Field("isLanguageActive", &LangOption::isLanguageActive);
    type.Field("isActiveByDefault", &LangOption::isActiveByDefault);
    type.Method("OnButtonClicked", &LangOption::OnButtonClicked);
}

/// An entry that is a picture, tinted by whether its language is selected.
class LanguageButton : public LanguageEntry {
public:
    void DrawLanguage() override {
        // The flag is optional: without one, the image on the entry's own node is tinted.
        const auto image = flag ? flag : GetComponent<engine::Image>();
        image->SetColor(IsSelectedLanguage() ? isActive : notActive);
    }

    void OnTap() { SelectLanguage(); }

private:
    Ref<engine::Image> flag;
    Color isActive{1, 1, 1, 1};
    Color notActive{1, 1, 1, 0.4f};

    DESCRIBED(LanguageButton);
};

DESCRIBE(LanguageButton, LanguageEntry) {
    type.Field("flag", &LanguageButton::flag);
    type.Field("isActive", &LanguageButton::isActive);
    type.Field("notActive", &LanguageButton::notActive);
    type.Method("OnTap", &LanguageButton::OnTap);
}

/// The screen that lists the languages.
class LanguagePopup : public ModalWithClosePopup {
public:
    void OnClosePopup() { controller->PopPresentedNavigationItem(); }

    DESCRIBED(LanguagePopup);
};

DESCRIBE(LanguagePopup, ModalWithClosePopup) {
    type.Method("OnClosePopup", &LanguagePopup::OnClosePopup);
}

} // namespace trovelle
