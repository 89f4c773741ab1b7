#pragma once

#include "game/accounts/screens/CredentialsView.hpp"

namespace trovelle {

/// The form that signs in: with a password, with the game-services account or as a guest.
class LoginView : public CredentialsView {
public:
    void LogIn();
    void LogInAsGuest();
    void LogInWithGoogle();
    void RecoverPassword();
    /// After one mail, another can be asked for once the address has been edited.
    void OfferRecovery() { ShowMailSent(false); }

private:
    void Awake() override;
    void OnEnable() override;
    void ShowMailSent(bool sent);
    void OnMailSentError();

    Ref<Node> recoverPassButton;
    Ref<Node> passMsg;

    DESCRIBED(LoginView);
};

} // namespace trovelle
