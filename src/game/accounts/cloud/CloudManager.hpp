#pragma once

#include <array>
#include <memory>
#include <optional>

#include "game/accounts/cloud/CloudData.hpp"
#include "game/accounts/cloud/ICloudSave.hpp"
#include "game/accounts/cloud/User.hpp"
#include "game/core/save/SaveRestart.hpp"

namespace trovelle {

/// Keeps a signed-in player's save in the cloud. It uploads only when asked, and only once it knows that the
/// cloud holds nothing that the player would miss.
class CloudManager : public Singleton<CloudManager> {
public:
    static inline Global<Event<>> OnUploadSuccess;
    static inline Global<Event<>> OnUploadFailed;
    static inline Global<Event<>> OnUploadDenied;
    /// The downloaded copy belongs to another account than the last upload went to.
    static inline Global<Event<>> OnDownloadCloudInfo;
    /// The copies have been compared.
    static inline Global<Event<>> OnCloudManagerSignIn;
    /// Also when the cloud turned out to be empty.
    static inline Global<Event<>> OnDownloadSuccess;
    static inline Global<Event<>> OnDownloadFailed;
    static inline Global<Event<const trovelle::CloudData&>> OnConflictResolver;
    static inline Global<Event<>> OnDeleteFailed;

    /// False for someone who is a minor, or was one when the game started.
    static bool IsAvailable();

    /// Chooses the provider by the preference "AuthProvider". Empty for a guest.
    Ref<ICloudSave> AuthClass();
    const std::optional<User>& CurrentUser() const { return currentUser; }
    void SetCurrentUser(User user);
    const trovelle::CloudData& CloudData() const { return cloudData; }
    const trovelle::CloudAvatarData& CloudAvatarData() const { return cloudAvatarData; }
    bool CanUpload() const { return canUpload; }
    /// The copies differ, and the player has not chosen yet.
    bool HasConflict() const { return saveChecked && !canUpload; }

    void DownloadDataFromCloud();
    void UploadLocalSave();
    /// Ends a conflict by uploading.
    void KeepLocalData();
    /// Ends a conflict by restarting the game with the cloud's copy. Anything but a restart leaves the save
    /// on the device as it was: a copy that is damaged, or that the start would wipe as too old.
    /// Judges the cloud's copy off the frame, then restores it and restarts; the copy stays when it is
    /// refused.
    Task<RestoreResult> KeepCloudData();
    /// Deletes the cloud's copy and looks at the cloud again; the login stays. Without a provider it does
    /// nothing.
    void DeleteUser();
    /// The login itself has been deleted.
    void AfterUserRemoved();
    /// The player has signed out.
    void ForgetUser();

private:
    void OnEnable() override;
    void OnCloudCopyDeleted();
    void OnApplicationPause(bool paused) override;

    void OnLoginSuccess();
    /// A callback that does nothing once another player has signed in or this one has signed out.
    Callback<> ForThisUser(std::function<void()> action);
    std::array<IDataCloud*, 2> DataClouds() { return {&cloudData, &cloudAvatarData}; }
    void OnNothingDownloaded();
    /// What a check reads off the frame: the payload, the parts that it reads it into, and why it could not.
    struct Check {
        std::string payload;
        trovelle::CloudData data;
        trovelle::CloudAvatarData avatar;
        std::string failure = {};
    };

    void CheckSave();
    Task<> Checking(std::shared_ptr<Check> check, int number);
    /// Runs on another thread, so it touches nothing but the check.
    static void SetDownloadedDataToLocal(Check& check);
    void Compare();
    void UploadDataToCloud();

    trovelle::CloudData cloudData;
    trovelle::CloudAvatarData cloudAvatarData;
    Ref<ICloudSave> authClass;
    std::optional<User> currentUser;
    bool canUpload = false;
    bool saveChecked = false;
    /// The download in progress has brought a record without a save.
    bool cloudIsEmpty = false;
    int userChanges = 0;
    /// The checks begun, and copies deleted, so that only the last check counts.
    int checks = 0;

    DESCRIBED(CloudManager);
};

} // namespace trovelle
