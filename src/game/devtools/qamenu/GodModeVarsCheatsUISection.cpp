/*
 * Edits saved variables in two stages. Changed texts wait in PendingEdits, by variable, until Save
 * writes them or Cancel drops them. The open collection decides which edits both buttons act on,
 * and EditsIn picks these out for the buttons, for the groups' marks and for the visibility of the
 * foot buttons. After either action the section goes back to the list of collections.
 */
#include <ranges>

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/devtools/cheats/CheatText.hpp"
#include "game/devtools/qamenu/VariableUIElement.hpp"

namespace trovelle {
namespace {

using Edit = std::pair<VariableBase*, std::string>;

const CollectionController& Collections() {
    return SaveManager::SaveScritableFile().Collections();
}

/// An empty name stands for every collection.
std::vector<Edit> EditsIn(const std::string& collection) {
    // The result is a copy, so callers can erase from PendingEdits while they loop over it.
    std::vector<Edit> edits;
    std::ranges::copy_if(*PendingEdits::values, std::back_inserter(edits), [&](const Edit& edit) {
        return collection.empty() || edit.first->NameCollection() == collection;
    });
    return edits;
}

} // namespace

/// The QA menu's editor of saved variables. Save and Cancel act on the open collection, or else on all.
class GodModeVarsCheatsUISection : public BrowserSection {
    void Awake() override;
    std::vector<std::string> Groups() const override;
    bool IsMarked(const std::string& group) const override { return !EditsIn(group).empty(); }
    void AddRows(const std::string& group, const std::string& filter) override;
    // While the collections are listed, OpenGroup() is empty, so an edit in any collection shows
    // the buttons.
    void OnViewChanged() override { FootButtons->SetActive(IsMarked(OpenGroup())); }
    void OnSaveButtonClick();
    void OnCancelButtonClick();

    Ref<VariableUIElement> rowTemplate;
    Ref<Node> FootButtons;

    DESCRIBED(GodModeVarsCheatsUISection);
};

DESCRIBE(GodModeVarsCheatsUISection, BrowserSection) {
    type.Field("rowTemplate", &GodModeVarsCheatsUISection::rowTemplate).Required();
    type.Field("FootButtons", &GodModeVarsCheatsUISection::FootButtons).Required();
    type.Method("OnSaveButtonClick", &GodModeVarsCheatsUISection::OnSaveButtonClick);
    type.Method("OnCancelButtonClick", &GodModeVarsCheatsUISection::OnCancelButtonClick);
}

void GodModeVarsCheatsUISection::Awake() {
    BrowserSection::Awake();
    // An edit changes no rows, so it needs just the foot buttons refreshed and not a rebuild,
    // which would replace the row being edited.
    PendingEdits::onChanged->Add(this, &GodModeVarsCheatsUISection::OnViewChanged);
}

std::vector<std::string> GodModeVarsCheatsUISection::Groups() const {
    std::vector<std::string> names;
    // The first collection gets no button in the list.
    for (const Collection& collection : Collections().Collections() | std::views::drop(1)) {
        names.push_back(collection.NameCollection());
    }
    return names;
}

void GodModeVarsCheatsUISection::AddRows(const std::string& group, const std::string& filter) {
    const auto addRow = [&](VariableBase& variable) {
        // The flag tells the row that the results may come from several collections.
        engine::Instantiate(rowTemplate, Rows())->Initialize(variable, group.empty());
    };
    // Rebuild calls this with no filter just when a group is open, so the name passed to
    // GetCollection is not empty.
    if (filter.empty()) {
        for (VariableBase* variable : Collections().GetCollection(group)->GetVariables()) {
            addRow(*variable);
        }
        return;
    }
    const auto paths =
        SaveManager::GetPersistentVariableMatchWith(group.empty() ? filter : group + ":" + filter, false);
    // A short filter could match a great many variables, so at most 15 rows are made.
    for (const std::string& path : paths | std::views::take(mostMatches)) {
        addRow(*SaveManager::GetPersistentVariableBase(path));
    }
}

void GodModeVarsCheatsUISection::OnSaveButtonClick() {
    const std::vector<Edit> edits = EditsIn(OpenGroup());
    // All texts are checked before the first is written. If one of three does not suit its
    // variable, none of them is saved and all three stay pending.
    for (const auto& [variable, text] : edits) {
        if (!SuitsVariable(text, *variable)) {
            return NotifyResult(
                fmt::format("Nothing saved: \"{}\" does not suit {}", text, variable->FullPath()));
        }
    }
    for (const auto& [variable, text] : edits) {
        variable->SetValueText(text);
    }
    NotifyResult(fmt::format("Variables saved: {}", edits.size()));
    // The edits have been written by now, so cancelling merely removes them from the pending ones
    // and returns to the list.
    OnCancelButtonClick();
}

void GodModeVarsCheatsUISection::OnCancelButtonClick() {
    for (const Edit& edit : EditsIn(OpenGroup())) {
        PendingEdits::values->erase(edit.first);
    }
    // Going back rebuilds the list, which also brings the groups' marks and the foot buttons up to
    // date.
    OnReturnButtonClick();
}

} // namespace trovelle
