#pragma once

#include "game/accounts/cloud/ICloudSave.hpp"
#include "services/accounts/AuthTypes.hpp"

namespace trovelle {

/// Accounts with an e-mail address and a password. How each operation ends is told by the events of
/// `FirebaseManager`.
class EmailAuthenticationManager : public Component, public ICloudSave {
public:
    void CreateUserWithEmailAndPasswordAsync(const std::string& email, const std::string& password,
                                             const std::string& displayName);
    void SignInWithEmailAndPasswordAsync(const std::string& email, const std::string& password);
    void LinkWithEmailAndPassword(const std::string& email, const std::string& password, Callback<> onLinked);
    void ReAuthenticateAsync(const std::string& email, const std::string& password);

    void UploadData(const std::string& raw, Callback<> onSuccess, Callback<> onFailure) override;
    void DownloadData(Callback<> onSuccess, Callback<> onFailure) override;
    void DeleteData(Callback<> onSuccess, Callback<> onFailure) override;

private:
    DESCRIBED(EmailAuthenticationManager);
};

} // namespace trovelle
