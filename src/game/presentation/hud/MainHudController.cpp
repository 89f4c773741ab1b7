/*
 * Runs the HUD itself: what of it is in sight, what it covers on the screen, the phone's badge and
 * the curtain. Separate switches hide it without knowing of each other: canvasGroup for everything
 * at once, the button nodes through ToggleHud, and conversationGroup through a count of open
 * windows. Questions about covered areas share one cache, which CoveredAreas refreshes when the
 * drawn areas change. Start sets off a routine that looks at the gift's time for as long as it
 * runs.
 */
#include "game/presentation/hud/MainHudController.hpp"

#include "engine/Describe.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "game/house/moving/NeighborhoodsManager.hpp"
#include "game/pickups/gift/MirelGiftActivity.hpp"
#include "game/presentation/banners/PopUpInfoDialogueController.hpp"
#include "game/presentation/banners/PopUpInfoTutorialController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/presentation/transitions/TransitionsManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/OneInScene.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

constexpr int orleneZone = 11;
constexpr double firstGiftCheckSeconds = 2;
constexpr double giftCheckSeconds = 1;
/// As long as a conversation's window takes to come in.
constexpr float conversationFadeSeconds = 0.18f;

// Buttons are templates of their own and cannot point at the HUD, so they call it through static methods.
template <auto method>
void OnHud() {
    (*MirelGameManager::MainHud().*method)();
}

// Takes the template's name from the button, which OnHud cannot do, as it calls methods without
// arguments.
void OpenScreen(const std::string& name) {
    MirelGameManager::MainHud()->CallModalPopupWithName(name, true);
}

/// Where a row or column of the HUD lies on the screen, in pixels; none while it is off or draws nothing.
std::optional<engine::Bounds> AreaOf(const Node& hud, const char* name) {
    const Ref<Node> group = hud.Find(name);
    const engine::Rect* rect = group && group->ActiveInHierarchy() ? engine::Rect::Find(*group) : nullptr;
    if (!rect || group->GetComponentsInChildren<engine::Graphic>().empty()) {
        return std::nullopt;
    }
    const Ref<engine::Canvas> root = engine::Canvas::RootOf(*group);
    return root ? rect->ScreenBounds(engine::Canvas::CameraBelow(root)) : rect->ScreenBounds();
}

/// The top of the rows of buttons along the bottom that are switched on, in pixels; the buttons fill their
/// rows' height. Any of the rows' areas changes the HUD's drawn areas, which is when this is asked again.
float TopOfRows(const Node& hud) {
    // Stays 0 when both rows are off. With Places reaching up to 120 and Actions to 150, the
    // answer is 150.
    float top = 0;
    for (const char* name : {"Places", "Actions"}) {
        if (const std::optional<engine::Bounds> row = AreaOf(hud, name)) {
            top = std::max(top, row->max.y);
        }
    }
    return top;
}

/// The bands of the side columns that are switched on, each from its top down to the rows along the bottom:
/// a round sign that stands in one, between two of its buttons or below the last, reads as one more of them.
std::vector<engine::Bounds> ColumnsOf(const Node& hud, float rowsTop) {
    std::vector<engine::Bounds> bands;
    for (const char* name : {"Left", "Right"}) {
        if (std::optional<engine::Bounds> column = AreaOf(hud, name)) {
            // Only ever stretches a band downwards: with rowsTop at 150, a column from 400 to 900
            // becomes 150 to 900, while one that already starts at 100 keeps its foot. With the
            // rows off, rowsTop is 0 and the band runs to the screen's bottom.
            column->min.y = std::min(column->min.y, rowsTop);
            bands.push_back(*column);
        }
    }
    return bands;
}

} // namespace

DESCRIBE(MainHudController, Component) {
    using Hud = MainHudController;
    type.Field("canvasGroup", &Hud::canvasGroup).Required();
    // Not required, so IsShown and MakeWayForConversation do without it when it is empty.
    type.Field("conversationGroup", &Hud::conversationGroup);
    type.Field("popUpInfo", &Hud::popUpInfo).Required();
    type.Field("popUpInfoProgressPass", &Hud::popUpInfoProgressPass).Required();
    type.Field("popUpInfoTutorial", &Hud::popUpInfoTutorial).Required();
    type.Field("popUpInfoDialogue", &Hud::popUpInfoDialogue).Required();
    type.Field("transition", &Hud::transition).Required();
    type.Field("fadeBackground", &Hud::fadeBackground).Required();
    type.Field("loadingText", &Hud::loadingText).Required();
    type.Field("dressingButton", &Hud::dressingButton).Required();
    type.Field("decorationButton", &Hud::decorationButton).Required();
    type.Field("storesButton", &Hud::storesButton).Required();
    type.Field("currencyUI", &Hud::currencyUI).Required();
    type.Field("expUI", &Hud::expUI).Required();
    type.Field("otherButtons", &Hud::otherButtons);
    type.Field("pinkScreen", &Hud::pinkScreen).Required();
    type.Field("semiTransparent", &Hud::semiTransparent);
    type.Field("mapScene", &MainHudController::mapScene).Required();
    type.Field("notificationPhone", &Hud::notificationPhone).Required();
    type.Field("nextReloadGift", &Hud::nextReloadGift);
    type.Method("OpenScreen", &OpenScreen);
    type.Method("OpenInventoryPopup", &OnHud<&Hud::OpenInventoryPopup>);
    type.Method("OpenAlbumStorePopup", &OnHud<&Hud::OpenAlbumStorePopup>);
    type.Method("OpenMapPopup", &OnHud<&Hud::OpenMapPopup>);
    type.Method("OpenMapScene", &OnHud<&Hud::OpenMapScene>);
    type.Method("OpenSettings", &OnHud<&Hud::OpenSettings>);
    type.Method("OpenLocation", &OnHud<&Hud::OpenLocation>);
    type.Method("OpenProgressPassPopup", &OnHud<&Hud::OpenProgressPassPopup>);
    type.Method("OpenDressingPopUp", &OnHud<&Hud::OpenDressingPopUp>);
    type.Method("OpenPhoneScreen", &OnHud<&Hud::OpenPhoneScreen>);
    type.Method("OpenTutorialDressing", &OnHud<&Hud::OpenTutorialDressing>);
    type.Method("OpenFurnitureStorePopup", &OnHud<&Hud::OpenFurnitureStorePopup>);
    type.Method("OpenDressingStorePopup", &OnHud<&Hud::OpenDressingStorePopup>);
    type.Method("OpenSetsStorePopup", &OnHud<&Hud::OpenSetsStorePopup>);
    type.Method("OpenGachaStorePopup", &OnHud<&Hud::OpenGachaStorePopup>);
    type.Method("OpenDecorationPopup", &OnHud<&Hud::OpenDecorationPopup>);
    type.Method("OpenDecorationClosetRoom", &OnHud<&Hud::OpenDecorationClosetRoom>);
    type.Method("LoadSceneMirel", &OnHud<&Hud::LoadSceneMirel>);
    type.Method("LoadSceneOrlene", &OnHud<&Hud::LoadSceneOrlene>);
}

Ref<MainHudController> MirelGameManager::MainHud() {
    return OneInScene<MainHudController>();
}

// Undoes the lock that CallModalPopupWithName sets: each screen locks again, but a single event,
// after the last has closed, unlocks.
void MainHudController::OnEnable() {
    PopupNavigationController::OnAllPopupsClosed->Add(this, &MainHudController::EnableInteraction);
}

void MainHudController::OnDisable() {
    PopupNavigationController::OnAllPopupsClosed->RemoveAll(this);
}

// An alpha above 0 is enough, so a HUD in the middle of a fade still counts as shown. Buttons
// switched off by ToggleHud make no difference here.
bool MainHudController::IsShown() const {
    return canvasGroup && canvasGroup->Alpha() > 0 && (!conversationGroup || conversationGroup->Alpha() > 0);
}

// The areas are picked again only when the drawn ones change: the HUD has over a hundred, and it is asked
// in every frame.
const std::vector<engine::Bounds>& MainHudController::CoveredAreas() const {
    if (!canvasGroup) {
        covered.clear();
        coveredFrom = 0;
        return covered;
    }
    // Of comes before Version, so that the version compared belongs to the areas just fetched.
    const std::vector<engine::Bounds>& drawn = drawing.Of(canvasGroup->GetNode());
    if (coveredFrom == drawing.Version()) {
        return covered;
    }
    coveredFrom = drawing.Version();
    // The row's top has to be known first, since the columns are stretched down to it.
    bottomRowTop = TopOfRows(canvasGroup->GetNode());
    columns = ColumnsOf(canvasGroup->GetNode(), bottomRowTop);
    covered.clear();
    for (const engine::Bounds& area : drawn) {
        // Areas without width or height are left out, such as one whose min.x and max.x are both
        // 40.
        if (area.min.x < area.max.x && area.min.y < area.max.y) {
            covered.push_back(area);
        }
    }
    return covered;
}

// Calls CoveredAreas for its refresh alone. Without a canvasGroup that call leaves bottomRowTop
// and columns as they were, so this method and ColumnBands each answer for that case themselves.
float MainHudController::BottomRowTop() const {
    CoveredAreas();
    return canvasGroup ? bottomRowTop : 0;
}

const std::vector<engine::Bounds>& MainHudController::ColumnBands() const {
    CoveredAreas();
    if (!canvasGroup) {
        columns.clear();
    }
    return columns;
}

// Refreshes nothing: it tells the version of the last refresh, so ask for the areas first and
// compare afterwards.
uint64_t MainHudController::CoveredVersion() const {
    return coveredFrom;
}

void MainHudController::Start() {
    Spawn(WatchGift());
}

// The badge is lit from the start and stays so for the first two seconds, whatever the gift's
// time; from then on it is set once a second.
Task<> MainHudController::WatchGift() {
    notificationPhone->SetActive(true);
    co_await engine::Seconds(firstGiftCheckSeconds);
    while (true) {
        CheckNotificationTime();
        co_await engine::Seconds(giftCheckSeconds);
    }
}

void MainHudController::CheckNotificationTime() {
    const engine::DateTime now = NTimeManager::CurrentTime();
    // A default time means that none has been set yet. It becomes the present moment, so the
    // comparison below holds at once and the badge lights.
    if (nextReloadGift.Value() == engine::DateTime()) {
        nextReloadGift.SetValue(now);
    }
    notificationPhone->SetActive(now >= nextReloadGift.Value());
}

void MainHudController::HideAllButtons() {
    canvasGroup->SetShown(false);
}

void MainHudController::ShowAllButtons() {
    canvasGroup->SetShown(true);
}

void MainHudController::DisableInteraction() {
    canvasGroup->SetInteractable(false);
}

void MainHudController::EnableInteraction() {
    canvasGroup->SetInteractable(true);
}

void MainHudController::ToggleHud(bool flag) {
    // PushWithoutButtons reads this to tell whether the buttons are its own to put away and bring
    // back.
    buttonsOn = flag;
    for (const auto& node : {dressingButton, decorationButton, storesButton, currencyUI, expUI}) {
        node->SetActive(flag);
    }
    for (const auto& node : otherButtons) {
        node->SetActive(flag);
    }
    // The scene may have no gift. Where it has one, only its collider follows the flag, not its
    // node.
    if (const auto gift = engine::FindInScene<MirelGiftActivity>()) {
        gift->BoxCollider()->SetEnabled(flag);
    }
}

void MainHudController::MakeWayForConversation(bool shown, bool atOnce) {
    // Two windows count 1, 2, then 1 as the first closes, and the HUD returns at 0. The floor
    // absorbs a surplus hide: at -1, the next window would only bring the count to 0 and leave the
    // HUD in sight.
    conversations = std::max(0, conversations + (shown ? 1 : -1));
    if (!conversationGroup) {
        return;
    }
    const bool clear = conversations == 0;
    // Touches follow the count at once, without waiting for the fade.
    conversationGroup->SetBlocksRaycasts(clear);
    // A fade still under way would go on writing the alpha, over the 0 set below or against the
    // new fade.
    conversationFade.Cancel();
    if (atOnce && !clear) {
        conversationGroup->SetAlpha(0);
        return;
    }
    conversationFade = engine::Tween::Fade(conversationGroup, clear ? 1 : 0, conversationFadeSeconds);
}

// Overlay and block use the same image: the later call decides its colour, and one
// TurnOffBlockScreen ends either.
void MainHudController::TurnOnOverlayScreen() {
    Log::Info("ST changing to semi trans");
    pinkScreen->SetColor(semiTransparent);
    pinkScreen->SetActive(true);
}

void MainHudController::TurnOnBlockScreen() {
    pinkScreen->SetColor(Color::Clear());
    pinkScreen->SetActive(true);
}

void MainHudController::TurnOffBlockScreen() {
    pinkScreen->SetActive(false);
}

bool MainHudController::IsBlockingTouches() const {
    return pinkScreen && pinkScreen->GetNode().ActiveSelf();
}

void MainHudController::DoTransition(bool enter, bool loading) {
    transition->DoOpenCloseTransition(enter, TransitionsManager::mainCurtain);
    // Without loading, the text is left as it is; SetTransitionState, in contrast, sets it on
    // every call.
    if (loading) {
        loadingText->SetActive(!enter);
    }
}

void MainHudController::SetTransitionState(bool opened, bool loading) {
    transition->SetState(opened, TransitionsManager::mainCurtain);
    loadingText->SetActive(loading);
}

void MainHudController::OpenMapScene() {
    MirelGameManager::NeighborhoodManager()->OpenMap(mapScene);
}

void MainHudController::OpenDecorationClosetRoom() {
    // While the editing mode is on, the camera is left where it is.
    if (const auto decoration = MirelGameManager::DecorationManager(); !decoration->IsEditingModeOn()) {
        decoration->SetCameraClosetRoom();
    }
}

void MainHudController::LoadSceneMirel() {
    MirelGameManager::Instance()->ChangeZone(MirelGameManager::homeZone);
}

void MainHudController::LoadSceneOrlene() {
    MirelGameManager::Instance()->ChangeZone(orleneZone);
}

} // namespace trovelle
