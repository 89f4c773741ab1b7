#pragma once

#include "engine/animation/Tween.hpp"
#include "engine/ui/DrawnAreas.hpp"

#include "game/core/save/PersistentVariable.hpp"
#include "game/presentation/camera/CameraView.hpp"
#include "game/presentation/navigation/ModalWithClosePopup.hpp"

namespace engine {
class CanvasGroup;
class Image;
} // namespace engine

namespace trovelle {

class ChooseFurniturePopup;
class DecorationPopup;
class DressingPopUp;
class EditRoomPopup;
class MirelConfirmationPopup;
class NeighborhoodData;
class PopUpInfoController;
class PopUpInfoDialogueController;
class PopUpInfoTutorialController;
class StorePopup;
class TransitionsManager;

/// The buttons and counters over the world, and the hub through which the game opens its screens, shows its
/// banners and draws the curtain.
class MainHudController : public Component {
public:
    /// Opens Popups/<name> with accept and close buttons that pop it, and locks the HUD until all screens
    /// have closed. Empty when there is no such template.
    Ref<ModalWithClosePopup> CallModalPopupWithName(const std::string& name, bool push);

    void OpenInventoryPopup() { Push("Inventory_popup"); }
    void OpenAlbumStorePopup() { Push("CompactAlbum"); }
    void OpenMapPopup() { Push("MapUIPopup"); }
    void OpenSettings() { Push("Settings_Popup"); }
    void OpenConcert() { Push("MapProgression_Popup"); }
    void OpenTutorialDressing() { Push("TutorialDress_Popup"); }
    void OpenProgressPassPopup() { Push("ProgressPass_Popup"); }
    Ref<ModalWithClosePopup> OpenEvent() { return Push("PopUp_Event"); }
    void OpenLocation();
    void OpenDressingPopUp();
    void OpenPhoneScreen();

    void OpenStorePopup() { Push("Store_popup"); }
    void OpenStoreFurniture() { OpenFurnitureStorePopup(); }
    void OpenStoreClothes() { OpenDressingStorePopup(); }
    void OpenFurnitureStorePopup();
    void OpenDressingStorePopup();
    void OpenSetsStorePopup();
    void OpenGachaStorePopup();

    // These three put the buttons away until their screen has gone.
    void OpenDecorationPopup();
    Ref<EditRoomPopup> OpenEditRoomPopup();
    Ref<ChooseFurniturePopup> OpenChooseFurniture();

    Ref<MirelConfirmationPopup> OpenCofirmationPopup(const std::string& titleKey,
                                                     const std::string& descriptionKey,
                                                     const std::string& acceptKey,
                                                     const std::string& cancelKey, Callback<> onAccept,
                                                     Callback<> onCancel, bool isForSet = false);

    void OpenMapScene();
    void OpenDecorationClosetRoom();
    void LoadSceneMirel();
    void LoadSceneOrlene();

    void HideAllButtons();
    void ShowAllButtons();
    void DisableInteraction();
    void EnableInteraction();
    /// Switches the buttons' nodes, and the timed gift's collider.
    void ToggleHud(bool flag);
    /// A conversation's window lies over the HUD's foot: while one is up the whole HUD fades away, so that no
    /// part of a button peeks out beside it. Calls nest, one to hide for each one to show. A window that
    /// writes over the HUD from its first frame has it gone at once, as the level-up's title would stand
    /// over the fading task notice; it still comes back with a fade.
    void MakeWayForConversation(bool shown, bool atOnce = false);

    /// Dims the view and stops touches.
    void TurnOnOverlayScreen();
    /// Stops touches, unseen.
    void TurnOnBlockScreen();
    void TurnOffBlockScreen();
    /// Whether a block or overlay screen stops touches: the game is leading the player through something.
    bool IsBlockingTouches() const;
    /// Whether the buttons are switched on, rather than put away by a close-up, an unlock or a screen.
    bool AreButtonsOn() const { return buttonsOn; }

    /// Entering lifts the curtain; otherwise it falls.
    void DoTransition(bool enter, bool loading);
    void SetTransitionState(bool opened, bool loading);

    /// Shows the phone's badge while the timed gift is ready.
    void CheckNotificationTime();

    Ref<PopUpInfoController> PopUpInfo() const { return popUpInfo; }
    Ref<PopUpInfoController> PopUpInfoProgressPass() const { return popUpInfoProgressPass; }
    Ref<PopUpInfoTutorialController> PopUpInfoTutorial() const { return popUpInfoTutorial; }
    Ref<PopUpInfoDialogueController> PopUpInfoDialogue() const { return popUpInfoDialogue; }
    Ref<TransitionsManager> Transition() const { return transition; }
    Ref<Node> FadeBackground() const { return fadeBackground; }
    Ref<Node> DressingButton() const { return dressingButton; }
    Ref<Node> DecorationButton() const { return decorationButton; }
    Ref<Node> StoresButton() const { return storesButton; }
    Ref<Node> ExpUI() const { return expUI; }
    Ref<Node> CurrencyUI() const { return currencyUI; }
    /// Whether the buttons and counters are in sight, neither hidden nor making way for a conversation.
    bool IsShown() const;
    /// Where on the screen, in pixels, the buttons and counters that are switched on are drawn, faded or not;
    /// kept until the next call.
    const std::vector<engine::Bounds>& CoveredAreas() const;
    /// Of the covered areas that CoveredAreas gave last: another whenever they change. Versions never repeat,
    /// even across HUDs.
    uint64_t CoveredVersion() const;
    /// How high, in pixels from the lower left, the row of buttons along the screen's bottom reaches while
    /// any of it is switched on, else 0: someone who stands between its buttons, lower than their tops, reads
    /// as standing in the HUD.
    float BottomRowTop() const;
    /// Where on the screen, in pixels, the columns of round buttons along the sides stand while they are
    /// switched on, each from its top down to the row along the bottom; kept until the next call. A round
    /// sign in one, between two of its buttons or below the last, is clear of them but reads as one of them.
    const std::vector<engine::Bounds>& ColumnBands() const;

    // Each is empty once its screen has closed.
    Ref<DecorationPopup> CurrentDecorationPopup() const { return currentDecorationPopup; }
    Ref<DressingPopUp> CurrentDressingPopup() const { return currentDressingPopup; }
    Ref<StorePopup> CurrentStorePopup() const { return currentStorePopup; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    Task<> WatchGift();
    Ref<ModalWithClosePopup> Push(const std::string& name) { return CallModalPopupWithName(name, true); }
    Ref<ModalWithClosePopup> PushWithoutButtons(const std::string& name);
    void PutPhoneAway();

    Ref<engine::CanvasGroup> canvasGroup;
    /// Around all of the HUD but its banners and curtains, apart from what the other operations switch.
    Ref<engine::CanvasGroup> conversationGroup;
    int conversations = 0;
    /// Asked for by whatever keeps clear of the HUD, as often as every frame.
    mutable engine::DrawnAreas drawing;
    /// The covered areas, and the version of the drawn areas that they were picked from.
    mutable std::vector<engine::Bounds> covered;
    mutable uint64_t coveredFrom = 0;
    mutable float bottomRowTop = 0;
    mutable std::vector<engine::Bounds> columns;
    engine::Tween conversationFade;
    Ref<PopUpInfoController> popUpInfo;
    Ref<PopUpInfoController> popUpInfoProgressPass;
    Ref<PopUpInfoTutorialController> popUpInfoTutorial;
    Ref<PopUpInfoDialogueController> popUpInfoDialogue;
    Ref<TransitionsManager> transition;
    Ref<Node> fadeBackground;
    Ref<Node> loadingText;
    Ref<Node> dressingButton;
    Ref<Node> decorationButton;
    Ref<Node> storesButton;
    Ref<Node> currencyUI;
    Ref<Node> expUI;
    /// The rest of what ToggleHud switches.
    std::vector<Ref<Node>> otherButtons;
    Ref<engine::Image> pinkScreen;
    Color semiTransparent;
    Ref<NeighborhoodData> mapScene;
    Ref<Node> notificationPhone;
    PersistentVariable<engine::DateTime> nextReloadGift;

    bool buttonsOn = true;
    /// The view that the phone left for the avatar, to come back to when it is put away.
    std::optional<CameraView> viewBeforePhone;
    Ref<DecorationPopup> currentDecorationPopup;
    Ref<DressingPopUp> currentDressingPopup;
    Ref<StorePopup> currentStorePopup;

    DESCRIBED(MainHudController);
};

} // namespace trovelle
