/*
 * Adds a single answer to a menu window, and varies its text, title, button and reaction through
 * virtual methods. OnEnter picks the window, AddTo asks the overrides for the option's parts, and
 * OnChosen runs later, when the player picks the answer. Menu commands in a row can fill one
 * window, since OnEnter goes on without waiting for a choice.
 */
#include "engine/Describe.hpp"
#include "engine/flowchart/dialog/Menu.hpp"
#include "game/dialogue/SubstituteText.hpp"
#include "game/dialogue/menu/ZeltMenuDialog.hpp"
#include "game/shell/localization/Localization.hpp"

namespace trovelle {

/// Adds one answer to a menu window of the registry.
class ZeltMenu : public engine::Menu {
public:
    void Validate(engine::Problems& problems) const override {
        engine::Menu::Validate(problems);
        // Both texts pass through SubstituteVariables at run time, so their markers are checked
        // against the same flowchart here.
        SubstituteText::CheckMarkers(text, GetFlowchart(), problems);
        SubstituteText::CheckMarkers(menuTitle, GetFlowchart(), problems);
    }

protected:
    virtual std::string OptionText() const { return Substituted(text); }
    virtual std::string Title() const { return Substituted(menuTitle); }
    virtual int ButtonTemplate() const { return menuButton; }
    virtual void OnChosen(Ref<ZeltMenuDialog> dialog) { dialog->CloseAndCall(targetBlock); }

    std::string Substituted(const engine::SpokenText& spoken) const {
        return SubstituteText::SubstituteVariables(spoken.Current(), &GetFlowchart());
    }

private:
    void OnEnter() override {
        const auto dialog = ZeltMenuDialog::Select(selectedDialog);
        // A hidden option, or a window that can't be found, adds nothing, and the next command
        // still runs.
        if (dialog && !IsHidden()) {
            AddTo(dialog);
        }
        Continue();
    }

    void AddTo(Ref<ZeltMenuDialog> dialog) {
        // An empty title leaves the window's title alone, so a later answer without one doesn't
        // wipe what an earlier answer set.
        if (const std::string title = Title(); !title.empty()) {
            dialog->SetTitle(title);
        }
        // Text, state and template are fixed now, while the callback keeps the window and calls
        // OnChosen at the time of the choice.
        dialog->AddOption({OptionText(), interactable.Value(), ButtonTemplate(), {this, [this, dialog] {
                                                                                      OnChosen(dialog);
                                                                                  }}});
    }

    engine::SpokenText menuTitle;
    std::string selectedDialog;
    int menuButton = 0;

    DESCRIBED(ZeltMenu);
};

DESCRIBE(ZeltMenu, engine::Menu) {
    type.Field("menuTitle", &ZeltMenu::menuTitle);
    type.Field("selectedDialog", &ZeltMenu::selectedDialog);
    type.Field("menuButton", &ZeltMenu::menuButton);
}

/// An answer to a neighbour. Its text can come from a key that a task has put into a variable.
class MirelZeltMenu : public ZeltMenu {
    static constexpr double secondsBeforeGoingOn = 0.35;

    std::string OptionText() const override {
        const std::string format = ZeltMenu::OptionText();
        // The text, with its variables already filled in, serves as the format, and the localized
        // string of the key is its argument. Without overrideByVar the text isn't run through
        // Format at all.
        return overrideByVar ? engine::Format(format, Localization::Get(variableOptKey.Value())) : format;
    }

    void OnChosen(Ref<ZeltMenuDialog> dialog) override {
        // The routine belongs to the window, not to this command, as the window is what it closes
        // after the pause.
        dialog->StartRoutine(PauseAndGoOn(dialog, targetBlock));
    }

    // Static, with both arguments taken by value, so that the coroutine holds its own references
    // over the wait and needs nothing of the command.
    static Task<> PauseAndGoOn(Ref<ZeltMenuDialog> dialog, Ref<engine::Block> target) {
        co_await engine::Seconds(secondsBeforeGoingOn);
        dialog->CloseAndCall(target);
    }

    bool overrideByVar = false;
    engine::TextSource variableOptKey;

    DESCRIBED(MirelZeltMenu);
};

DESCRIBE(MirelZeltMenu, ZeltMenu) {
    type.Field("overrideByVar", &MirelZeltMenu::overrideByVar);
    type.Field("variableOptKey", &MirelZeltMenu::variableOptKey);
}

/// An answer to an idol, whose button shows what kind of offer it is.
class IdolZeltMenu : public ZeltMenu {
public:
    NESTED_ENUM(ButtonType, Normal, Ad, Premium, WithIcon);

private:
    std::string Title() const override { return Substituted(menuName); }
    // The number of the enum value picks the template, so the order of ButtonType has to match the
    // order of the window's templates.
    int ButtonTemplate() const override { return static_cast<int>(buttonType); }

    ButtonType buttonType = ButtonType::Normal;
    engine::SpokenText menuName;

    DESCRIBED(IdolZeltMenu);
};

DESCRIBE(IdolZeltMenu, ZeltMenu) {
    type.Field("buttonType", &IdolZeltMenu::buttonType);
    type.Field("menuName", &IdolZeltMenu::menuName);
}

} // namespace trovelle
