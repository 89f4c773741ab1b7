/*
 * Opens the game's screens on behalf of the HUD. A template name goes to CallModalPopupWithName,
 * which locks the HUD, wires the screen's accept and close events to the popup stack and puts the
 * screen there, either pushed or presented. Openers with something to undo hang a handler on the
 * screen's onLeftStack: that is how the buttons return after a decoration screen, and the camera's
 * view after the phone. Some also keep the typed screen in a member, for others to reach while it
 * is up.
 */
#include "engine/render/FollowCamera.hpp"
#include "game/dressing/wardrobe/DressingPopUp.hpp"
#include "game/economy/rewardscreens/MirelConfirmationPopup.hpp"
#include "game/economy/store/StorePopup.hpp"
#include "game/house/moving/MapProgressionPopup.hpp"
#include "game/house/screens/ChooseFurniturePopup.hpp"
#include "game/house/screens/DecorationPopup.hpp"
#include "game/house/screens/EditRoomPopup.hpp"
#include "game/neighbours/avatar/PlayerAvatarDragController.hpp"
#include "game/neighbours/avatar/UserCharactersManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

constexpr float phoneFocusSeconds = 0.25f;

} // namespace

Ref<ModalWithClosePopup> MainHudController::CallModalPopupWithName(const std::string& name, bool push) {
    MirelGameManager::CameraController()->CancelDrag();
    const auto stack = Zelt::PopUp();
    const auto screen = stack->GetPopup<ModalWithClosePopup>(name);
    if (!screen) {
        return nullptr;
    }
    // Locked only once the screen is known to exist: the lock is lifted when all popups have
    // closed, and a missing template would give nothing to close.
    DisableInteraction();
    // The way out has to match the way in: a pushed screen is popped, a presented one is popped as
    // presented. Accept and close share the event, and a caller may replace either afterwards, as
    // OpenPhoneScreen does.
    const OpenCloseEvent pop(stack, push ? &PopupNavigationController::PopNavigationItem
                                         : &PopupNavigationController::PopPresentedNavigationItem);
    screen->SetOnAccept(pop);
    screen->SetonClose(pop);
    if (push) {
        stack->PushNavigationItem(screen);
    } else {
        stack->PresentNavigationItem(screen);
    }
    return screen;
}

Ref<ModalWithClosePopup> MainHudController::PushWithoutButtons(const std::string& name) {
    const auto screen = Push(name);
    // Buttons that are already off belong to whoever put them away. If EditRoomPopup opens over
    // the decoration screen, buttonsOn is false, so closing it changes nothing and the decoration
    // screen's own handler brings them back.
    if (screen && buttonsOn) {
        screen->onLeftStack.Add(this, [this] { ToggleHud(true); });
        ToggleHud(false);
    }
    return screen;
}

void MainHudController::OpenDecorationPopup() {
    Log::Info("CALL OPEN DECORATION POPUP");
    currentDecorationPopup = PushWithoutButtons("PopUp_Decoration_v2").As<DecorationPopup>();
}

Ref<EditRoomPopup> MainHudController::OpenEditRoomPopup() {
    Log::Info("CALL OPEN MODAL EDIT ROOM POPUP");
    return PushWithoutButtons("EditRoomPopup").As<EditRoomPopup>();
}

Ref<ChooseFurniturePopup> MainHudController::OpenChooseFurniture() {
    return PushWithoutButtons("ChooseFurniturePopup").As<ChooseFurniturePopup>();
}

void MainHudController::OpenDressingPopUp() {
    currentDressingPopup = Push("Dressing_Popup").As<DressingPopUp>();
}

void MainHudController::OpenLocation() {
    if (const auto screen = Push("MapProgression_Popup").As<MapProgressionPopup>()) {
        screen->SwitchContent(0);
    }
}

// The store openers here share one template and one member, and differ in the section they switch
// to after the push.
void MainHudController::OpenFurnitureStorePopup() {
    currentStorePopup = Push("Store_popup").As<StorePopup>();
    currentStorePopup->SwitchToFurniture();
}

void MainHudController::OpenDressingStorePopup() {
    currentStorePopup = Push("Store_popup").As<StorePopup>();
    currentStorePopup->SwitchToClothes();
}

void MainHudController::OpenSetsStorePopup() {
    currentStorePopup = Push("Store_popup").As<StorePopup>();
    currentStorePopup->SwitchToSets();
}

void MainHudController::OpenGachaStorePopup() {
    Push("GachaShopPopup");
}

void MainHudController::OpenPhoneScreen() {
    const auto phone = Push("PhoneScreenPopup");
    if (!phone) {
        return;
    }
    if (const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar()) {
        const auto camera = MirelGameManager::CameraController();
        // Taken before Focus and ZoomIn move the camera; any later, and PutPhoneAway would return
        // to the close-up.
        viewBeforePhone = camera->Aim();
        camera->Focus(avatar->GetNode().Position(), phoneFocusSeconds);
        camera->ZoomIn();
        avatar->ToggleInPhone(true);
    }
    notificationPhone->SetActive(false);
    // The phone pops itself.
    phone->SetonClose({});
    phone->onLeftStack.Add(this, &MainHudController::PutPhoneAway);
    // This hides the group and leaves the nodes switched on, so buttonsOn keeps its value and
    // ShowAllButtons is what undoes it.
    HideAllButtons();
}

// The phone's own step out is far shorter than its step in, and the view stayed on the avatar, so that the
// room was left pushed up under the HUD's top row: the player gets back the view they had, and whether it was
// theirs.
void MainHudController::PutPhoneAway() {
    if (const auto avatar = MirelGameManager::UserCharactersManager()->PlayerAvatar()) {
        avatar->ToggleInPhone(false);
    }
    if (const auto camera = MirelGameManager::CameraController(); camera && viewBeforePhone) {
        camera->ReturnTo(*viewBeforePhone, phoneFocusSeconds);
    }
    // Forgotten once used, so that a phone opened later without an avatar does not send the camera
    // back to an old view.
    viewBeforePhone.reset();
    ShowAllButtons();
}

Ref<MirelConfirmationPopup> MainHudController::OpenCofirmationPopup(
    const std::string& titleKey, const std::string& descriptionKey, const std::string& acceptKey,
    const std::string& cancelKey, Callback<> onAccept, Callback<> onCancel, bool isForSet) {
    // Presented rather than pushed, so both of its events pop it as a presented item.
    const auto popup = CallModalPopupWithName(isForSet ? "ConfirmationPopupSet" : "ConfirmationPopup", false)
                           .As<MirelConfirmationPopup>();
    popup->ShowPopup(titleKey, descriptionKey, acceptKey, cancelKey, std::move(onAccept), std::move(onCancel),
                     isForSet);
    return popup;
}

} // namespace trovelle
