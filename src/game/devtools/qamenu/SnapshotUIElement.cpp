/*
 * Shows one snapshot as a folding row and lets its name, description and importance be edited in
 * place. Initialize has to come first, because the other methods reach the snapshot through the
 * pointer it stores. Edits are written into that snapshot and then stored with
 * CheatsManager::SaveDB, while typed text stays in the editor's fields until OnSave takes it over.
 * Folding the row also drives its selection toggle, which is how the callback given to Initialize
 * hears of it.
 */
#include "game/devtools/qamenu/SnapshotUIElement.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"

namespace trovelle {
namespace {

struct KindLook {
    const char* label;
    Color color;
};

const std::map<TypeSH, KindLook> kindLooks = {{TypeSH::time, {"Automatic", {0, 1, 1}}},
                                              {TypeSH::trigger, {"Event", {1, 0, 0}}},
                                              {TypeSH::demand, {"Local", {0, 0, 0}}},
                                              {TypeSH::online, {"Downloaded", {0, 1, 0}}},
                                              {TypeSH::backup, {"Imported", {1, 0, 1}}}};

// The float divisors matter: 235 / 255 in integers is 0, which would turn this yellow into red.
constexpr Color restoredLastColor{1, 235 / 255.0f, 4 / 255.0f};

/// Bright colours need a dark edge to be read on a cream card.
void Tint(engine::Text& text, Color color) {
    constexpr float outlineWidth = 3;
    // The outline takes the text's present colour, so this must run before SetColor, or edge and
    // fill would be the same. Black gets width 0, as with the "Local" label.
    text.SetOutline(text.GetColor(), color == Color::Black() ? 0 : outlineWidth);
    text.SetColor(color);
}

} // namespace

DESCRIBE(SnapshotUIElement, FoldingRow) {
    type.Field("title", &SnapshotUIElement::title).Required();
    type.Field("summary", &SnapshotUIElement::summary).Required();
    type.Field("details", &SnapshotUIElement::details).Required();
    type.Field("kind", &SnapshotUIElement::kind).Required();
    type.Field("idInServer", &SnapshotUIElement::idInServer).Required();
    type.Field("InServer", &SnapshotUIElement::InServer).Required();
    type.Field("selected", &SnapshotUIElement::selected).Required();
    type.Field("important", &SnapshotUIElement::important).Required();
    type.Field("viewer", &SnapshotUIElement::viewer).Required();
    type.Field("editor", &SnapshotUIElement::editor).Required();
    type.Field("titleEditor", &SnapshotUIElement::titleEditor).Required();
    type.Field("descriptionEditor", &SnapshotUIElement::descriptionEditor).Required();
    type.Method("OnEdit", &SnapshotUIElement::OnEdit);
    type.Method("OnSave", &SnapshotUIElement::OnSave);
    type.Method("OnCancel", &SnapshotUIElement::OnCancel);
}

void SnapshotUIElement::Initialize(SnapShotPtr shown, Callback<bool> onSelected) {
    snapShot = std::move(shown);
    ShowTexts();
    InServer->SetActive(snapShot->idServer != SnapShot::notOnServer);
    idInServer->SetText(std::to_string(snapShot->idServer));
    if (engine::Preferences::GetString(SnapShotDB::restoredKey) == snapShot->file) {
        Tint(*title, restoredLastColor);
    }
    // A type that is not in the table keeps the label and colour the widget already has.
    if (const auto look = kindLooks.find(snapShot->type); look != kindLooks.end()) {
        kind->SetText(look->second.label);
        Tint(*kind, look->second.color);
    }
    // Set before the listener is added, so that showing the stored flag does not save the database
    // once per row.
    important->SetIsOn(snapShot->important);
    important->onValueChanged.Add(this, &SnapshotUIElement::OnImportantChanged);
    selected->onValueChanged.Add(std::move(onSelected));
}

void SnapshotUIElement::ShowTexts() {
    GetNode().SetName(snapShot->name);
    title->SetOutsideText(snapShot->name);
    summary->SetOutsideText(fmt::format(
        "{}   Branch {}", snapShot->Timestamp().ToString("yyyy-MM-dd HH:mm:ss"), snapShot->branch));
    details->SetOutsideText(fmt::format(
        "{}\nVersion {} on {}, by {}",
        snapShot->description.empty() ? "No description" : snapShot->description, snapShot->version,
        snapShot->os, snapShot->author.empty() ? "this device" : snapShot->author));
}

void SnapshotUIElement::OnFolded(bool open) {
    selected->SetIsOn(open);
    // Runs on opening and on closing alike, so a row never unfolds with its editor still open, and
    // folding it drops unsaved text.
    SetEditing(false);
}

void SnapshotUIElement::SetEditing(bool editing) {
    viewer->SetActive(!editing);
    editor->SetActive(editing);
    // The fields are refilled on the way in and on the way out. That is all OnCancel needs to
    // discard what was typed.
    titleEditor->SetText(snapShot->name);
    descriptionEditor->SetText(snapShot->description);
}

void SnapshotUIElement::OnSave() {
    // The snapshot is changed before SaveDB so that the save includes the new texts, and before
    // ShowTexts and SetEditing because both read them back from it.
    snapShot->name = titleEditor->GetText();
    snapShot->description = descriptionEditor->GetText();
    CheatsManager::SaveDB();
    ShowTexts();
    SetEditing(false);
}

void SnapshotUIElement::OnImportantChanged(bool on) {
    snapShot->important = on;
    CheatsManager::SaveDB();
}

} // namespace trovelle
