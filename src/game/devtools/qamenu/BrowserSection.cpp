/*
 * Switches a scroll list between the names of all groups and the rows of one group or of a search.
 * Open sets the group and empties the filter, while typing changes the filter alone; both end in
 * Rebuild, which refills the list from what the derived section supplies. FoldingRow keeps the
 * rows of such a list to one open panel, and ClearRows empties a list before it is refilled.
 */
#include "game/devtools/qamenu/BrowserSection.hpp"

#include "engine/Describe.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "engine/ui/widgets/TextField.hpp"

namespace trovelle {

DESCRIBE(BrowserSection, CheatsUISection) {
    type.Field("list", &BrowserSection::list).Required();
    type.Field("groupTemplate", &BrowserSection::groupTemplate).Required();
    type.Field("filterText", &BrowserSection::filterText).Required();
    type.Field("filterClear", &BrowserSection::filterClear).Required();
    type.Field("returnButton", &BrowserSection::returnButton).Required();
}

void BrowserSection::Awake() {
    CheatsUISection::Awake();
    filterText->onValueChanged.Add(this, [this](const std::string&) { Rebuild(); });
    filterClear->onClick.Add(this, [this] { filterText->SetText(""); });
    returnButton->onClick.Add(this, &BrowserSection::OnReturnButtonClick);
}

void BrowserSection::Enable() {
    CheatsUISection::Enable();
    // Each time the section is shown, it starts again from the list of groups with an empty
    // filter.
    OnReturnButtonClick();
}

void BrowserSection::OnReturnButtonClick() {
    Open("");
}

Ref<Node> BrowserSection::Rows() const {
    return list->Content()->GetNode();
}

void BrowserSection::Open(std::string group) {
    openGroup = std::move(group);
    returnButton->SetInteractable(!openGroup.empty());
    returnButton->GetComponentInChildren<engine::Text>()->SetText(
        openGroup.empty() ? "< Return" : fmt::format("< Return from \"{}\"", openGroup));
    // Set without notice, because a notice would run Rebuild here and then a second time below.
    filterText->SetTextWithoutNotify("");
    Rebuild();
}

void BrowserSection::Rebuild() {
    const std::string& filter = filterText->GetText();
    filterClear->SetActive(!filter.empty());
    ClearRows(*Rows());
    // The groups are listed when there is neither an open group nor a filter. With no group open
    // and "gold" typed, AddRows gets ("", "gold") and searches all groups; with a group open and
    // no filter, it gets (group, "").
    if (openGroup.empty() && filter.empty()) {
        for (const std::string& group : Groups()) {
            AddGroupButton(group);
        }
    } else {
        AddRows(openGroup, filter);
    }
    OnViewChanged();
    list->ScrollToStart();
}

void BrowserSection::AddGroupButton(const std::string& group) {
    const auto button = engine::Instantiate(groupTemplate, Rows());
    button->GetComponentInChildren<engine::Text>()->SetText(group);
    button->GetNode().Find("Mark")->SetActive(IsMarked(group));
    // The name is captured by value, since the button outlives the list of names it came from.
    button->onClick.Add(this, [this, group] { Open(group); });
}

DESCRIBE(FoldingRow, Component) {
    type.Field("Panel", &FoldingRow::Panel).Required();
    type.Method("OnClickOption", &FoldingRow::OnClickOption);
}

void FoldingRow::OnClickOption() {
    // Read before the loop, which closes this row's own panel too. Read afterwards, it would be
    // true every time, and pressing an open row would open it again instead of closing it.
    const bool opens = !Panel->ActiveSelf();
    for (const auto& row : GetNode().Parent()->GetComponentsInChildren<FoldingRow>()) {
        if (row->Panel->ActiveSelf()) {
            row->Panel->SetActive(false);
            row->OnFolded(false);
        }
    }
    if (opens) {
        Panel->SetActive(true);
        OnFolded(true);
        GetComponentInParent<engine::ScrollView>()->ScrollTo(GetNode());
    }
}

void ClearRows(Node& list) {
    for (const Ref<Node> row : list.Children()) {
        row->SetActive(false);
    }
    list.DestroyChildren();
}

} // namespace trovelle
