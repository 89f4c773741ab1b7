#include "game/accounts/cloud/CloudManager.hpp"

#include "engine/Describe.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudUtils.hpp"
#include "game/accounts/providers/EmailAuthenticationManager.hpp"
#include "game/accounts/providers/GoogleAuthenticationManager.hpp"
#include "game/accounts/providers/ZeltAuthenticationManager.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/core/save/SaveRestart.hpp"
#include "services/accounts/AuthTypes.hpp"

namespace trovelle {

namespace Preferences = engine::Preferences;
namespace ProviderId = services::ProviderId;

DESCRIBE(CloudManager, Component) {}

bool CloudManager::IsAvailable() {
    return FirebaseManager::IsEnabled() && Existing() && Existing()->IsActiveAndEnabled();
}

void CloudManager::OnEnable() {
    if (!FirebaseManager::IsEnabled()) {
        SetActive(false);
        return;
    }
    const auto backend = FirebaseManager::Instance();
    backend->OnLoginSuccess.RemoveAll(this);
    backend->OnLoginSuccess.Add(this, &CloudManager::OnLoginSuccess);
    if (backend->IsWaitingCloud()) {
        backend->CallSignInCloud();
    }
}

void CloudManager::OnApplicationPause(bool paused) {
    // Another device may have uploaded meanwhile. A conflict stays one until the player chooses.
    if (!paused && !HasConflict()) {
        saveChecked = false;
    }
}

void CloudManager::OnLoginSuccess() {
    ForgetUser();
    for (const std::string& providerId : FirebaseManager::Instance()->User()->providerIds) {
        if (providerId == ProviderId::google || providerId == ProviderId::password) {
            Preferences::SetString(CloudUtils::authProviderKey, providerId);
            return;
        }
        Log::Error("FirebaseManager.firebase User.ProviderId:  {}", providerId);
    }
}

void CloudManager::ForgetUser() {
    ++userChanges;
    currentUser.reset();
    cloudData = {};
    canUpload = false;
    saveChecked = false;
}

Callback<> CloudManager::ForThisUser(std::function<void()> action) {
    return {this, [this, action, asked = userChanges] {
                if (asked == userChanges) {
                    action();
                }
            }};
}

Ref<ICloudSave> CloudManager::AuthClass() {
    // The preference may be left over from somebody else.
    const services::Account* user = FirebaseManager::Instance()->User();
    if (!user || user->IsGuest()) {
        return nullptr;
    }
    const std::string providerId = Preferences::GetString(CloudUtils::authProviderKey);
    if (providerId == ProviderId::google) {
        authClass = ZeltAuthenticationManager::Instance()->GoogleAuthenticationManager();
    } else if (providerId == ProviderId::password) {
        authClass = ZeltAuthenticationManager::Instance()->EmailAuthenticationManager();
    } else if (providerId != ProviderId::apple) {
        Log::Error("{} is not a valid AuthProvider", providerId);
    }
    return authClass;
}

void CloudManager::SetCurrentUser(User user) {
    cloudIsEmpty = user.raw.empty();
    currentUser = std::move(user);
}

void CloudManager::DownloadDataFromCloud() {
    if (const auto provider = AuthClass()) {
        cloudIsEmpty = false;
        // A comparison from before a pause says nothing about what the cloud holds now.
        canUpload = canUpload && saveChecked;
        provider->DownloadData(ForThisUser([this] { CheckSave(); }),
                               ForThisUser([this] { OnNothingDownloaded(); }));
    }
}

void CloudManager::OnNothingDownloaded() {
    if (!std::exchange(cloudIsEmpty, false)) {
        OnDownloadFailed->Raise();
        return;
    }
    canUpload = true;
    OnDownloadSuccess->Raise();
}

void CloudManager::CheckSave() {
    Log::Info("CheckSave");
    if (saveChecked) {
        Log::Info("Save: Equal");
        OnDownloadSuccess->Raise();
        return;
    }
    canUpload = false;
    // Moved, not copied: a copy of a save of many megabytes would cost a frame.
    auto check = std::make_shared<Check>(std::move(currentUser->raw), std::move(cloudData),
                                         std::move(cloudAvatarData));
    Spawn(Checking(std::move(check), ++checks));
}

// The payload is read into the parts off the frame, since a large one takes longer than a frame lasts.
// Nothing else uses the parts meanwhile: uploads wait for the check, and a sign-out or a newer check makes
// this one void.
Task<> CloudManager::Checking(std::shared_ptr<Check> check, int number) {
    const int asked = userChanges;
    co_await engine::Http::OffFrame([check] { SetDownloadedDataToLocal(*check); });
    if (asked != userChanges || number != checks) {
        co_return;
    }
    currentUser->raw = std::move(check->payload);
    cloudData = std::move(check->data);
    cloudAvatarData = std::move(check->avatar);
    if (!check->failure.empty()) {
        Log::Error("The cloud save cannot be read: {}", check->failure);
        OnDownloadFailed->Raise();
        co_return;
    }
    Compare();
}

void CloudManager::SetDownloadedDataToLocal(Check& check) {
    try {
        CloudDictionary::FromJson(check.payload, std::array<IDataCloud*, 2>{&check.data, &check.avatar});
    } catch (const engine::JsonError& error) {
        check.failure = error.what();
    } catch (const std::exception& error) {
        // Whatever else stops the reading (memory, above all) leaves the parts half read: never compare
        // those.
        check.failure = std::string("the copy could not be read whole: ") + error.what();
    }
}

void CloudManager::Compare() {
    if (!currentUser->uid.empty() && currentUser->uid != CloudData::SavedCloudID()) {
        Log::Info(" - savedUID != currentUser.uid");
        OnDownloadCloudInfo->Raise();
    }
    saveChecked = true;
    canUpload = cloudData.CompareSaves() == CloudData::Comparison::Local;
    if (canUpload) {
        Log::Info("CloudManager, Data match. CAN UPLOAD");
    } else {
        Log::Error("CloudManager, Data does not match. Show Popup ERROR of SYNC");
        OnConflictResolver->Raise(cloudData);
    }
    OnCloudManagerSignIn->Raise();
    OnDownloadSuccess->Raise();
}

void CloudManager::UploadLocalSave() {
    Log::Info(" - UploadLocalSave, CanUpload: {}", canUpload ? "True" : "False");
    if (canUpload && AuthClass()) {
        UploadDataToCloud();
    } else {
        OnUploadDenied->Raise();
    }
}

void CloudManager::UploadDataToCloud() {
    cloudData.UploadLocalDataToCloud(currentUser->uid);
    cloudAvatarData.GetAvatar();
    const auto reportFailure = [] {
        OnUploadFailed->Raise();
        Log::Error("Error Saving");
    };
    authClass->UploadData(CloudDictionary::ToJson(DataClouds()),
                          ForThisUser([] { OnUploadSuccess->Raise(); }), ForThisUser(reportFailure));
}

void CloudManager::KeepLocalData() {
    canUpload = canUpload || HasConflict();
    UploadLocalSave();
}

// Moved, not copied, since a copy of megabytes would cost a frame; a refused one comes back, so that the
// player who asks again is told the same, unless a newer download has taken its place meanwhile.
// A copy of megabytes is a stranger's, and kept it would be read at every start.
Task<RestoreResult> CloudManager::KeepCloudData() {
    Log::Info(" - KeepCloudData");
    auto copy = std::make_shared<std::string>(std::move(cloudData.saveManagerData));
    const RestoreResult result = co_await RestoreOffFrameAndRestart(copy, SaveManager::longestBackup);
    if (result != RestoreResult::Restarting && cloudData.saveManagerData.empty()) {
        cloudData.saveManagerData = std::move(*copy);
    }
    co_return result;
}

void CloudManager::DeleteUser() {
    if (const auto provider = AuthClass()) {
        provider->DeleteData(ForThisUser([this] { OnCloudCopyDeleted(); }),
                             ForThisUser([] { OnDeleteFailed->Raise(); }));
    }
}

// The cloud is asked again rather than taken to be empty, so that the screen shows what it now holds.
void CloudManager::OnCloudCopyDeleted() {
    Log::Info("{} - Cloud save deleted", Name());
    ++checks;
    currentUser.reset();
    cloudData = {};
    canUpload = false;
    saveChecked = false;
    DownloadDataFromCloud();
}

void CloudManager::AfterUserRemoved() {
    Preferences::DeleteKey(CloudUtils::deviceIdKey);
    Log::Info("{} - User deleted successfully", Name());
    ForgetUser();
}

} // namespace trovelle
