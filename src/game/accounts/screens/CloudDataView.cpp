/*
 * Shows how the cloud save stands and starts the player's uploads, downloads and deletions. Each
 * of these first shows a busy status, which locks the buttons, and then goes to CloudManager; the
 * events that Awake subscribes to report back with a new status. Every status passes through
 * ShowStatus, which also redraws the account name, the summary and the choice between overview and
 * conflict screen.
 */
#include "game/accounts/screens/CloudDataView.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/screens/CloudDifferenceManager.hpp"
#include "game/accounts/screens/ItemDifferenceView.hpp"
#include "game/presentation/navigation/ConfirmationPopup.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/localization/Localized.hpp"
#include "game/shell/manager/Zelt.hpp"
#include "services/accounts/AuthTypes.hpp"

namespace trovelle {
namespace {

// Null is tested first because the later tests read through the pointer. An account without an
// address is shown by its display name.
std::string NameOf(const services::Account* user) {
    if (!user) {
        return "Unauthorized";
    }
    if (user->IsGuest()) {
        return Localization::Get("Account_Guest");
    }
    return user->email.empty() ? user->displayName : user->email;
}

} // namespace

DESCRIBE(CloudDataView, Component) {
    type.Field("cloudDifferenceManager", &CloudDataView::cloudDifferenceManager).Required();
    type.Field("overview", &CloudDataView::overview).Required();
    type.Field("userID", &CloudDataView::userID).Required();
    type.Field("status", &CloudDataView::status).Required();
    type.Field("buttons", &CloudDataView::buttons).Required();
    type.Field("uploadSave", &CloudDataView::uploadSave).Required();
    type.Field("row", &CloudDataView::row).Required();
    type.Field("content", &CloudDataView::content).Required();
    type.Method("UploadSave", &CloudDataView::UploadSave);
    type.Method("SignOut", &CloudDataView::SignOut);
    type.Method("RemoveAccount", &CloudDataView::RemoveAccount);
}

void CloudDataView::Awake() {
    // The inner lambda copies the key and the flag, as it runs after Awake has returned. The key
    // stays a bare pointer, so it must point to text that outlives the subscription, as the
    // literals below do.
    const auto showOn = [this](Event<>& event, const char* key, bool busy = false) {
        event.Add(this, [=, this] { ShowStatus(key, busy); });
    };
    const auto backend = FirebaseManager::Instance();
    showOn(*CloudManager::OnUploadSuccess, "Account_Uploaded");
    showOn(*CloudManager::OnUploadFailed, "Account_UploadFailed");
    showOn(*CloudManager::OnDownloadFailed, "Account_Unreachable");
    showOn(*CloudManager::OnDeleteFailed, "Account_DeleteFailed");
    // The one event here that locks the buttons instead of freeing them: the player has just kept
    // this device's save, and they stay locked until another status arrives.
    showOn(*CloudDifferenceManager::OnUpdateSave, "Account_Uploading", true);
    showOn(backend->AuthOnSignInFailure, "Account_Unreachable");
    showOn(backend->OnDeleteFailure, "Account_DeleteFailed");
    CloudManager::OnDownloadSuccess->Add(this, [this] {
        // A download can succeed and still find no save: empty raw text gives Account_CloudEmpty,
        // anything else Account_CloudReady. The current user must be set before this event is
        // raised.
        const bool empty = CloudManager::Instance()->CurrentUser()->raw.empty();
        ShowStatus(empty ? "Account_CloudEmpty" : "Account_CloudReady", false);
    });
}

void CloudDataView::OnEnable() {
    Download();
}

// A guest has no cloud save, so there is nothing to fetch or delete.
bool CloudDataView::ShowsGuestHint() {
    // A caller has to stop when this method returns true, since the hint is then on show and a
    // busy status would cover it.
    if (CloudManager::Instance()->AuthClass()) {
        return false;
    }
    ShowStatus("Account_GuestHint", false);
    return true;
}

void CloudDataView::Download() {
    if (ShowsGuestHint()) {
        return;
    }
    // The busy status goes up before the request, so that an outcome raised during the call itself
    // is not overwritten by it.
    ShowStatus("Account_Checking", true);
    CloudManager::Instance()->DownloadDataFromCloud();
}

void CloudDataView::ShowStatus(std::string key, bool busy) {
    status->SetKey(std::move(key));
    buttons->SetInteractable(!busy);
    UpdateInfo();
}

void CloudDataView::UpdateInfo() {
    const auto cloud = CloudManager::Instance();
    // Both nodes follow the same test, so the overview and the conflict screen take turns.
    overview->SetActive(!cloud->HasConflict());
    cloudDifferenceManager->SetActive(cloud->HasConflict());
    if (cloud->HasConflict()) {
        cloudDifferenceManager->ShowConflictsResolver(cloud->CloudData());
    }
    userID->SetOutsideText(NameOf(FirebaseManager::Instance()->User()));
    // This comes on top of the group's lock: once a request has ended the group is free again, yet
    // this button still rests while CanUpload is false.
    uploadSave->SetInteractable(cloud->CanUpload());
    ItemDifferenceView::Fill(content, row, LocalData::Instance()->Summary());
}

void CloudDataView::UploadSave() {
    ShowStatus("Account_Uploading", true);
    CloudManager::Instance()->UploadLocalSave();
}

void CloudDataView::SignOut() {
    // No status is set here; the account window listens for AuthOnSignOut and picks the next view.
    FirebaseManager::Instance()->SignOut();
}

void CloudDataView::RemoveAccount() {
    const auto screens = Zelt::PopUp();
    const auto question = screens->GetPopup<ConfirmationPopup>("DeleteAccount_Popup");
    question->SetOnCancel({screens, &PopupNavigationController::PopPresentedNavigationItem});
    // The question is closed before the deletion starts, so its status appears on the view
    // beneath. The controller is captured by value because the answer comes after this method has
    // returned.
    question->SetOnAccept({this, [this, screens] {
                               screens->PopPresentedNavigationItem();
                               DeleteAccount();
                           }});
    screens->PresentNavigationItem(question);
}

// Only the cloud's copy goes: the player stays signed in, and a guest has nothing there to delete.
void CloudDataView::DeleteAccount() {
    // RemoveAccount asks its question without this test, so a guest is turned away only here.
    if (ShowsGuestHint()) {
        return;
    }
    ShowStatus("Account_Deleting", true);
    CloudManager::Instance()->DeleteUser();
}

} // namespace trovelle
