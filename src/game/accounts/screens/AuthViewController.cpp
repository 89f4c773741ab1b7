/*
 * Runs the account window and the button that opens it. A sign-in, a sign-out or the window being
 * enabled leads to one of three views, and SwitchTo turns that one on and the others off. The
 * button asks whether the cloud is available both when it wakes and when it is pressed, before it
 * pushes the popup.
 */
#include "game/accounts/screens/AuthViewController.hpp"

#include "engine/Describe.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/screens/CloudDataView.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {

DESCRIBE(AuthViewController, ModalWithClosePopup) {
    type.Field("signInView", &AuthViewController::signInView).Required();
    type.Field("registerView", &AuthViewController::registerView).Required();
    type.Field("cloudDataView", &AuthViewController::cloudDataView).Required();
    type.Method("SwitchToSignUpScreen", &AuthViewController::SwitchToSignUpScreen);
    type.Method("SwitchToSignInScreen", &AuthViewController::SwitchToSignInScreen);
}

void AuthViewController::Awake() {
    ModalWithClosePopup::Awake();
    FirebaseManager::AuthOnSignIn->Add(this, &AuthViewController::OnSignIn);
    FirebaseManager::AuthOnSignOut->Add(this, &AuthViewController::CheckLogged);
}

void AuthViewController::OnEnable() {
    ModalWithClosePopup::OnEnable();
    CheckLogged();
}

void AuthViewController::OnSignIn() {
    if (cloudDataView->ActiveSelf()) {
        // It has been waiting for the token.
        cloudDataView->GetComponent<CloudDataView>()->Download();
    } else {
        // Turning the view on runs its OnEnable, which starts the download, so no call is needed
        // here. A view that is already on would not be enabled again, hence the direct call above.
        SwitchToCloudDataView();
    }
}

void AuthViewController::CheckLogged() {
    if (FirebaseManager::Instance()->IsLoggedIn()) {
        SwitchToCloudDataView();
    } else {
        SwitchToSignUpScreen();
    }
}

void AuthViewController::SwitchTo(Ref<Node> view) {
    // The view has to be one of these three; any other node would leave the window with none of
    // them on.
    for (const Ref<Node>& each : {signInView, registerView, cloudDataView}) {
        each->SetActive(each == view);
    }
}

DESCRIBE(AccountButton, Component) {
    type.Method("Open", &AccountButton::Open);
}

void AccountButton::Awake() {
    SetActive(CloudManager::IsAvailable());
}

void AccountButton::Open() {
    // The player may have opted out since the settings were opened.
    if (!CloudManager::IsAvailable()) {
        SetActive(false);
        return;
    }
    const auto screens = Zelt::PopUp();
    const auto window = screens->GetPopup<AuthViewController>("Account_Popup");
    // Closing pops the window off the same controller that it is pushed on below.
    window->SetonClose({screens, &PopupNavigationController::PopNavigationItem});
    screens->PushNavigationItem(window);
}

} // namespace trovelle
