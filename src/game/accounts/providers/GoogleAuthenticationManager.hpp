#pragma once

#include "game/accounts/cloud/ICloudSave.hpp"

namespace trovelle {

/// Accounts that belong to a game-services player, whose saved game holds the cloud save.
class GoogleAuthenticationManager : public Component, public ICloudSave {
public:
    /// Success is told by the events of `FirebaseManager`.
    void SignInWithGoogle(Callback<> onCancelOrError);
    /// Adds the game-services player, if one is signed in, to the current account.
    void LinkGoogleAccount(Callback<> onLinked);

    void UploadData(const std::string& raw, Callback<> onSuccess, Callback<> onFailure) override;
    void DownloadData(Callback<> onSuccess, Callback<> onFailure) override;
    void DeleteData(Callback<> onSuccess, Callback<> onFailure) override;

private:
    engine::Routine signingIn;

    DESCRIBED(GoogleAuthenticationManager);
};

} // namespace trovelle
