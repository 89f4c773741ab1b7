#pragma once

#include "game/accounts/screens/CredentialsView.hpp"

namespace trovelle {

/// The form that creates an account.
class RegisterView : public CredentialsView {
public:
    void CreateAccount();

private:
    void Awake() override;

    Ref<engine::TextField> displayNameField;

    DESCRIBED(RegisterView);
};

} // namespace trovelle
