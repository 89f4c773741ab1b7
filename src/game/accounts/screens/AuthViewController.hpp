#pragma once

#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace trovelle {

/// The account window, which shows one of its three views at a time.
class AuthViewController : public ModalWithClosePopup {
public:
    /// Shows the cloud to a player who is signed in, and the registration to any other.
    void CheckLogged();
    void SwitchToSignUpScreen() { SwitchTo(registerView); }
    void SwitchToSignInScreen() { SwitchTo(signInView); }
    void SwitchToCloudDataView() { SwitchTo(cloudDataView); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnSignIn();
    void SwitchTo(Ref<Node> view);

    Ref<Node> signInView;
    Ref<Node> registerView;
    Ref<Node> cloudDataView;

    DESCRIBED(AuthViewController);
};

/// Opens the account window. It hides itself from those who may have no account.
class AccountButton : public Component {
public:
    void Open();

private:
    void Awake() override;

    DESCRIBED(AccountButton);
};

} // namespace trovelle
