/*
 * Manages snapshots of the save through CheatsManager. AddAllSnapshots is the centre: changes of
 * filter, order or content end there, and it rebuilds the rows, empties the selection and updates
 * the buttons. Rows report their toggles to Select, and the buttons act on selectedSnapshots.
 * Uploads and downloads finish later through events, which lead to EndTransfer; isTransferring
 * tells it whether this page is waiting for an answer.
 */
#include "engine/Describe.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "engine/ui/widgets/Toggle.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/qamenu/SnapshotUIElement.hpp"
#include "game/devtools/qamenu/WarningLogic.hpp"
#include "game/devtools/snapshots/SnapComparison.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"

namespace trovelle {

/// The QA menu's page of snapshots: taking, restoring, comparing and sharing them.
class SnapshotCheatsUISection : public CheatsUISection {
    void Awake() override;
    void OnEnable() override;
    // Undoes what OnEnable sets, so that leaving the page clears the flag again.
    void OnDisable() override { *CheatsManager::disableSnapShotsTimer = false; }

    void BindSettings();
    bool IsListed(const SnapShot& snapshot) const;
    void AddAllSnapshots();
    void Select(const SnapShotPtr& snapshot, bool on);
    void ShowButtons();
    void Say(const std::string& message, const std::string& button = "OK");
    void EndTransfer(const std::string& message);
    void OnUploaded(int idServer);

    void OnMakeSnapshot() { CheatsManager::MakeSnapshot(TypeSH::demand); }
    // Needs a selection, as at() throws when there is none; ShowButtons hides the element buttons
    // in that case.
    void OnRestoreButtonClick() { CheatsManager::RestoreSnapshot(selectedSnapshots.at(0)); }
    void OnRestoreOriginalButtonClick();
    void OnDeleteButtonClick();
    void OnUploadButtonClick();
    void OnDownloadButtonClick();
    void OnCopyToClipboardButtonClick();
    void OnChangeSort();
    void UnfoldSettings() { settings->SetActive(!settings->ActiveSelf()); }

    Ref<engine::Text> totalSnapshots;
    Ref<engine::TextField> autoSnapshotTime;
    Ref<engine::TextField> maxSnapshotsNumber;
    Ref<engine::TextField> filter;
    Ref<engine::TextField> idToDownload;
    /// One for each TypeSH, in its order.
    std::vector<Ref<engine::Toggle>> typeToggles;
    Ref<engine::Toggle> important;
    Ref<Node> settings;
    Ref<Node> sort;
    Ref<Node> reset;
    Ref<Node> upload;
    Ref<Node> load;
    Ref<Node> copyToClipboard;
    // The buttons for when something is selected, and for when nothing is.
    Ref<Node> ElementButtons;
    Ref<Node> UploadButtons;
    Ref<WarningLogic> Warning;
    Ref<Node> snapshotsContent;
    Ref<SnapshotUIElement> rowTemplate;

    // False keeps the order in which CheatsManager gives the snapshots, and true reverses it.
    bool newestFirst = false;
    // In the order of selection, which decides the two sides of a comparison.
    std::vector<SnapShotPtr> selectedSnapshots;
    // Set when this page starts an upload or a download, and cleared by the first event that ends
    // one.
    bool isTransferring = false;

    DESCRIBED(SnapshotCheatsUISection);
};

using Section = SnapshotCheatsUISection;

DESCRIBE(SnapshotCheatsUISection, CheatsUISection) {
    type.Field("totalSnapshots", &Section::totalSnapshots).Required();
    type.Field("autoSnapshotTime", &Section::autoSnapshotTime).Required();
    type.Field("maxSnapshotsNumber", &Section::maxSnapshotsNumber).Required();
    type.Field("filter", &Section::filter).Required();
    type.Field("idToDownload", &Section::idToDownload).Required();
    type.Field("typeToggles", &Section::typeToggles).Required();
    type.Field("important", &Section::important).Required();
    type.Field("settings", &Section::settings).Required();
    type.Field("sort", &Section::sort).Required();
    type.Field("reset", &Section::reset).Required();
    type.Field("upload", &Section::upload).Required();
    type.Field("load", &Section::load).Required();
    type.Field("copyToClipboard", &Section::copyToClipboard).Required();
    type.Field("ElementButtons", &Section::ElementButtons).Required();
    type.Field("UploadButtons", &Section::UploadButtons).Required();
    type.Field("Warning", &Section::Warning).Required();
    type.Field("snapshotsContent", &Section::snapshotsContent).Required();
    type.Field("rowTemplate", &Section::rowTemplate).Required();
    type.Method("OnMakeSnapshot", &Section::OnMakeSnapshot);
    type.Method("OnRestoreButtonClick", &Section::OnRestoreButtonClick);
    type.Method("OnRestoreOriginalButtonClick", &Section::OnRestoreOriginalButtonClick);
    type.Method("OnDeleteButtonClick", &Section::OnDeleteButtonClick);
    type.Method("OnUploadButtonClick", &Section::OnUploadButtonClick);
    type.Method("OnDownloadButtonClick", &Section::OnDownloadButtonClick);
    type.Method("OnCopyToClipboardButtonClick", &Section::OnCopyToClipboardButtonClick);
    type.Method("OnChangeSort", &Section::OnChangeSort);
    type.Method("UnfoldSettings", &Section::UnfoldSettings);
}

void Section::Awake() {
    CheatsUISection::Awake();
    BindSettings();
    // A new snapshot rebuilds the whole list, so a selection made before it is lost.
    CheatsManager::OnSnapshotCreated->Add(this, &Section::AddAllSnapshots);
    CheatsManager::OnUploadSetSuccess->Add(this, &Section::OnUploaded);
    CheatsManager::OnUploadSetFail->Add(this, [this] { EndTransfer("Failed to upload snapshot"); });
    CheatsManager::OnUpdateSetSuccess->Add(this,
                                           [this] { EndTransfer("The snapshot was updated successfully"); });
    CheatsManager::OnUpdateSetFail->Add(this, [this] { EndTransfer("Failed to update snapshot"); });
    CheatsManager::OnDownloadSetSuccess->Add(
        this, [this] { EndTransfer("The snapshot was downloaded successfully"); });
    CheatsManager::OnDownloadSetFail->Add(this, [this] { EndTransfer("Failed to download snapshot"); });
}

void Section::BindSettings() {
    // Connects a number field to a setter, which is called at each change of the text and not just
    // at the end of typing.
    const auto bindNumber = [this](engine::TextField& field, void (*store)(int)) {
        field.onValueChanged.Add(this, [store](const std::string& text) {
            // An empty optional compares as less than any number, so text that does not parse
            // fails this test just as "-5" does. Zero is accepted.
            if (const auto number = engine::ParseInt(text); number >= 0) {
                store(*number);
            }
        });
    };
    bindNumber(*autoSnapshotTime, CheatsManager::SetTimeToSnapshot);
    bindNumber(*maxSnapshotsNumber, SnapShotDB::SetMaxSnapShots);

    // Generic, because the text field passes a string and the toggles pass a bool; the list is
    // rebuilt from the current state of all of them, so the argument is not needed.
    const auto relist = [this](const auto&) { AddAllSnapshots(); };
    filter->onValueChanged.Add(this, relist);
    important->onValueChanged.Add(this, relist);
    for (const auto& toggle : typeToggles) {
        toggle->onValueChanged.Add(this, relist);
    }
}

void Section::OnEnable() {
    *CheatsManager::disableSnapShotsTimer = true;
    // Both fields are filled without notice, or showing the current values would call the setters
    // with them.
    autoSnapshotTime->SetTextWithoutNotify(std::to_string(CheatsManager::TimeToSnapshot()));
    maxSnapshotsNumber->SetTextWithoutNotify(std::to_string(SnapShotDB::MaxSnapShots()));
    // The button for going back is of use just while there is a stored key, which
    // OnRestoreOriginalButtonClick reads.
    reset->SetActive(engine::Preferences::HasKey(SnapShotDB::presentKey));
    AddAllSnapshots();
}

bool Section::IsListed(const SnapShot& snapshot) const {
    // The type serves as the index of its toggle, so typeToggles must keep the order of TypeSH. A
    // type beyond the last toggle is not listed.
    const auto kind = static_cast<size_t>(snapshot.type);
    // With the important toggle off, it has no effect; with it on, other snapshots drop out. The
    // name is compared without changing the case of either side.
    return kind < typeToggles.size() && typeToggles[kind]->IsOn() &&
           (snapshot.important || !important->IsOn()) && engine::Contains(snapshot.name, filter->GetText());
}

void Section::AddAllSnapshots() {
    std::vector<SnapShotPtr> snapshots = CheatsManager::GetAllSnapShots();
    std::erase_if(snapshots, [this](const auto& each) { return !IsListed(*each); });
    if (newestFirst) {
        std::ranges::reverse(snapshots);
    }
    ClearRows(*snapshotsContent);
    for (const SnapShotPtr& snapshot : snapshots) {
        // The snapshot is captured by value, because the loop's variable is gone by the time the
        // row is toggled.
        engine::Instantiate(rowTemplate, snapshotsContent)
            ->Initialize(snapshot, {this, [this, snapshot](bool on) { Select(snapshot, on); }});
    }
    // This number comes from the manager and not from the filtered list, so it can be higher than
    // the number of rows.
    totalSnapshots->SetText(fmt::format("Snapshots: {}", CheatsManager::GetSnapshotsCount()));
    // The rows that showed the selection have been removed, so it must be emptied before the
    // buttons are worked out.
    selectedSnapshots.clear();
    ShowButtons();
}

void Section::Select(const SnapShotPtr& snapshot, bool on) {
    // Erased first in either case, so a snapshot cannot be in the list twice. Selecting it again
    // moves it to the end: from A, B, dropping and adding A gives B, A.
    std::erase(selectedSnapshots, snapshot);
    if (on) {
        selectedSnapshots.push_back(snapshot);
    }
    ShowButtons();
}

void Section::ShowButtons() {
    const size_t count = selectedSnapshots.size();
    UploadButtons->SetActive(count == 0);
    ElementButtons->SetActive(count > 0);
    // A comparison has two sides at most, so a third selected snapshot hides this button.
    copyToClipboard->SetActive(count <= 2);
    load->SetActive(count == 1);
    // Testing the count first protects the access to element 0. A snapshot that already has a
    // server ID cannot be uploaded again from here.
    upload->SetActive(count == 1 && selectedSnapshots[0]->idServer == SnapShot::notOnServer);
}

void Section::Say(const std::string& message, const std::string& button) {
    // A message may still be open, such as "Uploading...", and is closed before the next one takes
    // its place.
    Warning->CloseWarning();
    Warning->SetTexts(message, button);
    Warning->ShowWarning();
}

void Section::EndTransfer(const std::string& message) {
    // Reading and clearing the flag in one step gives one message for each transfer. An event that
    // comes while this page is waiting for nothing shows no message, but the list is still
    // rebuilt.
    if (std::exchange(isTransferring, false)) {
        Say(message);
    }
    AddAllSnapshots();
}

void Section::OnUploaded(int idServer) {
    EndTransfer(fmt::format("The snapshot was uploaded successfully\nSnapshot server ID: {}", idServer));
}

void Section::OnRestoreOriginalButtonClick() {
    CheatsManager::RestoreSnapshot(engine::Preferences::GetString(SnapShotDB::presentKey));
}

void Section::OnDeleteButtonClick() {
    std::ranges::for_each(selectedSnapshots, CheatsManager::RemoveSnapshot);
    // Rebuilding also empties the selection, which would otherwise still hold the removed
    // snapshots.
    AddAllSnapshots();
}

void Section::OnUploadButtonClick() {
    // The flag and the message come before the call, so that an event raised during the call is
    // still reported, and its message is not covered by "Uploading...".
    isTransferring = true;
    Say("Uploading...", "");
    CheatsManager::UploadSnapshot(selectedSnapshots.at(0));
}

void Section::OnDownloadButtonClick() {
    const auto id = engine::ParseInt(idToDownload->GetText());
    // Text that is not a number, or is negative, is ignored without a message.
    if (!id || *id < 0) {
        return;
    }
    const SnapShotDB* list = SnapShotDB::Instance();
    // Without a snapshot list there is nothing to compare with, so the download goes ahead. A
    // snapshot already in the list is named to the user instead of being fetched again.
    if (const SnapShotPtr known = list ? list->ExistServerSnapshot(*id) : nullptr) {
        return Say(fmt::format("The snapshot {} already exist with the name {}", *id, known->name), "Ok");
    }
    isTransferring = true;
    Say("Downloading...", "");
    CheatsManager::DownloadSnapshot(idToDownload->GetText());
}

void Section::OnCopyToClipboardButtonClick() {
    SaveManager::Serialize();
    const auto first = selectedSnapshots.at(0)->GetJSON();
    const auto second =
        selectedSnapshots.size() > 1 ? selectedSnapshots[1]->GetJSON() : SaveManager::MakeBackup();
    // Either side can be missing. Stopping here leaves the clipboard with what it held before.
    if (!first || !second) {
        return Say("A snapshot's file is missing or damaged");
    }
    engine::Device::SetClipboard(ComparisonText(CompareSaves(*first, *second)));
    Say("Copied to clipboard");
}

void Section::OnChangeSort() {
    newestFirst = !newestFirst;
    // A negative height turns the sort icon upside down, so it shows which order is in use.
    sort->SetLocalScale({1, newestFirst ? 1 : -1, 1});
    AddAllSnapshots();
}

} // namespace trovelle
