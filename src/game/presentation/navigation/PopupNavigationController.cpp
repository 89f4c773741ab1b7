/*
 * Keeps the open screens in navigationStack, with the last live entry in front, and the idle
 * reusable ones in cachedPopups. Obtain takes a screen out of the cache or makes one from its
 * template, and the caller then pushes or presents it. On the way out TakeTop removes it from the
 * stack and puts a cached one back, and AfterPop tells its listeners and wakes the screen beneath.
 * The names of visited screens go to the preferences along the way. Update turns the back key into
 * a call on the screen in front, or into the question whether to quit.
 */
#include "game/presentation/navigation/PopupNavigationController.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/save/UnsavedProgress.hpp"
#include "game/dialogue/menu/ZeltMenuDialog.hpp"
#include "game/marketing/analytics/ZMAnalyticsAdapter.hpp"
#include "game/presentation/navigation/ConfirmationPopup.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

constexpr std::string_view popupPath = "Popups/";
constexpr std::string_view currentScreenKey = "Current_Visited_Screen";
constexpr std::string_view lastScreenKey = "Last_Visited_Screen";
/// A picture of this many pixels, such as the map's backdrop, takes longer to read than a frame lasts.
constexpr int64_t largePicturePixels = 1 << 20;

bool IsDialogueMenuShown() {
    return bool(engine::FindInScene<ZeltMenuDialog>());
}

/// The curtain is down meanwhile, so the player would not see what the back key did.
bool IsZoneLoading() {
    return MirelGameManager::Instance() && !*MirelGameManager::ReadyInitialized;
}

// Read where it first shows, a screen's backdrop would stall the frame that opens the screen, by more than a
// frame's length on a slow device; read now, while the game loads, it is there when the screen opens.
void ReadLargePicturesAhead(const Node& screen) {
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) {
        return;
    }
    // Inactive images count too, as a hidden part of the template may hold a large picture that
    // shows later.
    for (const auto& image : screen.GetComponentsInChildren<engine::Image>(engine::Inactive::Include)) {
        const Ref<engine::Picture> picture = image->GetPicture();
        const Vec2i pixels = picture ? picture->PixelSize() : Vec2i(0);
        // Widened before multiplying, so that the product can't overflow an int. A picture of 1024
        // x 1024 has 1048576 pixels and just qualifies; one of 1024 x 1023 does not.
        if (int64_t{pixels.x} * pixels.y >= largePicturePixels) {
            renderer->ReadAhead(picture);
        }
    }
}

/// A window's title stands on its ribbon.
Ref<Node> Ribbon(const NavigationItem& item) {
    return item.GetNode().Find("Panel/Ribbon");
}

void AnnounceMainView() {
    // A listener may open the next screen, whose name must stand.
    engine::Preferences::SetString(currentScreenKey, "Main");
    PopupNavigationController::OnAllPopupsClosed->Raise();
}

} // namespace

DESCRIBE(PopupNavigationController, ZeltToolManager) {
    type.Field("cachedPopups", &PopupNavigationController::cachedPopups);
    type.Field("templatesReadAhead", &PopupNavigationController::templatesReadAhead)
        .Names(engine::AssetKind::Asset);
    type.Method("PopNavigationItem", &PopupNavigationController::PopNavigationItem);
    type.Method("CloseAll", &PopupNavigationController::CloseAll);
}

void PopupNavigationController::Start() {
    if (!templatesReadAhead.empty()) {
        StartRoutine(ReadAhead());
    }
}

// The loop keeps a reference into templatesReadAhead from frame to frame, so the list must not
// change while the routine runs.
Task<> PopupNavigationController::ReadAhead() {
    for (const std::string& path : templatesReadAhead) {
        co_await engine::NextFrame();
        if (const Ref<Node> screen = engine::Assets::Load<Node>(path)) {
            ReadLargePicturesAhead(*screen);
        }
    }
}

void PopupNavigationController::Init() {
    for (const auto& item : cachedPopups) {
        // This mark is what makes TakeTop put the screen back after use.
        item->memoryType = MemoryPopupType::Cached;
        item->controller = this;
    }
}

Ref<NavigationItem> PopupNavigationController::Obtain(const std::type_info& type, std::string_view name) {
    const auto item = TakeOrMake(FindCached(type, name), name);
    if (!item) {
        Log::Error("There's no popup called {} on resources", name);
    }
    return item;
}

Ref<NavigationItem> PopupNavigationController::Obtain(const std::type_info& type) {
    // The empty name accepts the first cached screen of the type; the type's own name serves only
    // to find the template.
    return TakeOrMake(FindCached(type, {}), engine::TypeInfo::Of(type).Name());
}

Ref<NavigationItem> PopupNavigationController::FindCached(const std::type_info& type,
                                                          std::string_view name) const {
    for (const auto& item : cachedPopups) {
        const NavigationItem& screen = *item;
        // typeid on the reference gives the type of the object itself, so a derived screen does
        // not match: a cached NotificationPopup is not found by asking for an AlertPopup.
        if (typeid(screen) == type && (name.empty() || screen.Name() == name)) {
            return item;
        }
    }
    return nullptr;
}

Ref<NavigationItem> PopupNavigationController::TakeOrMake(Ref<NavigationItem> cached, std::string_view name) {
    Ref<NavigationItem> item = cached;
    if (cached) {
        // Out of the cache while in use, so that a second request can't hand out the same screen.
        // It returns only through TakeTop, so a caller that never puts it on the stack leaves it
        // out for good.
        std::erase(cachedPopups, cached);
    } else if (const auto original =
                   engine::Assets::Load<NavigationItem>(std::string(popupPath).append(name))) {
        item = engine::Instantiate(original, GetNode());
        item->memoryType = MemoryPopupType::Disposable;
    } else {
        return nullptr;
    }
    item->controller = this;
    item->SetActive(true);
    return item;
}

void PopupNavigationController::PushNavigationItem(Ref<NavigationItem> item) {
    // Must come before the new screen is on the stack, as Top would then give the new one.
    if (const auto top = Top()) {
        top->Save();
    }
    engine::Preferences::SetString(currentScreenKey, item->ScreenName());
    PresentNavigationItem(item);
    // Comes last, when the new screen is already in front; ParticleController answers it by
    // landing its flights.
    OnAnyPopupOpened->Raise();
}

void PopupNavigationController::PresentNavigationItem(Ref<NavigationItem> item) {
    // Of two windows, one over the other, only the one in front shows its title: two ribbons read as one
    // crumpled heading.
    const auto beneath = Top();
    // The title beneath goes only if the new screen has a ribbon to take its place. Presenting the
    // screen that is already in front must not hide its own, hence the comparison.
    const auto ribbonBeneath = beneath && beneath != item && Ribbon(*item) ? Ribbon(*beneath) : nullptr;
    if (ribbonBeneath) {
        ribbonBeneath->SetActive(false);
    }
    // On the stack before Open runs, so that whatever Open sets off already finds this screen in
    // front.
    navigationStack.push_back(item);
    item->controller = this;
    item->SetActive(true);
    item->CountTimeStarts();
    item->Open();
}

void PopupNavigationController::PopNavigationItem() {
    if (CanPop()) {
        // Written before the pop, while Top is still the screen that leaves.
        // PopPresentedNavigationItem alone leaves this record untouched.
        engine::Preferences::SetString(lastScreenKey, Top()->ScreenName());
        PopPresentedNavigationItem();
    }
}

void PopupNavigationController::PopPresentedNavigationItem() {
    if (CanPop()) {
        const auto item = TakeTop();
        item->CountTimeEnds();
        item->Close();
        // Runs as soon as Close returns, so the screen beneath can come back while this one still
        // plays its closing animation.
        AfterPop(item);
    }
}

void PopupNavigationController::PopNavigationItemWithOutWaitingForAnimation() {
    if (CanPop()) {
        const auto item = TakeTop();
        item->CloseWithoutWaitingForAnimation();
        AfterPop(item);
    }
}

// False on an empty stack as well. Only the screen in front matters: one that is still closing has
// already left the stack and holds up nothing.
bool PopupNavigationController::CanPop() const {
    const auto top = Top();
    return top && !top->animating;
}

// Needs a screen in front, which the callers check first. With A, B and C on the stack, each with
// a ribbon and laid over the last, taking C shows the ribbon of B again, while that of A stays
// hidden until B goes.
Ref<NavigationItem> PopupNavigationController::TakeTop() {
    const auto item = Top();
    // Drops destroyed screens too, and each entry of this one should it have been presented twice.
    std::erase_if(navigationStack, [item](const auto& each) { return !each || each == item; });
    if (const auto uncovered = Top()) {
        if (const auto ribbon = Ribbon(*uncovered)) {
            ribbon->SetActive(true);
        }
    }
    // A screen got through GetPopupReference never left the cache, so it is looked for first to
    // keep it from being listed twice.
    if (item->memoryType == MemoryPopupType::Cached && std::ranges::count(cachedPopups, item) == 0) {
        cachedPopups.push_back(item);
    }
    return item;
}

void PopupNavigationController::AfterPop(Ref<NavigationItem> popped) {
    popped->onLeftStack.Raise();
    // Read after the event, because a listener may have changed the stack. A screen that was only
    // presented over was never saved, so it needs no ReOpen.
    const auto top = Top();
    if (!top) {
        AnnounceMainView();
    } else if (top->IsCovered()) {
        top->ReOpen();
    }
}

// Announces the main view even if no screen was open.
void PopupNavigationController::CloseAll() {
    EmptyStack(false);
    AnnounceMainView();
}

void PopupNavigationController::CloseAllWithoutTriggeringAllClosedEvent() {
    EmptyStack(true);
}

// Only the screen in front gets to play its closing; those beneath go without animation. With A, B
// and C from the bottom up, C closes, then B and A are discarded, and with recordVisits the last
// name written is that of A. The stack is asked anew each round, so a screen that a listener opens
// meanwhile is taken down as well.
void PopupNavigationController::EmptyStack(bool recordVisits) {
    for (bool inFront = true; Top(); inFront = false) {
        const auto item = TakeTop();
        if (recordVisits) {
            engine::Preferences::SetString(lastScreenKey, item->ScreenName());
        }
        if (inFront) {
            item->Close();
        }
        // Listeners hear of it before Discard, while the screen still stands.
        item->onLeftStack.Raise();
        if (!inFront || item->memoryType == MemoryPopupType::Disposable) {
            item->Discard();
        }
    }
}

// Destroyed entries may lie in the stack until the next TakeTop, so code that wants the front
// screen must ask here and not read the last element.
Ref<NavigationItem> PopupNavigationController::Top() const {
    // A screen that was destroyed from outside no longer counts.
    const auto top = std::find_if(navigationStack.rbegin(), navigationStack.rend(),
                                  [](const auto& each) { return bool(each); });
    return top == navigationStack.rend() ? nullptr : *top;
}

Ref<NavigationItem> PopupNavigationController::GetPopupIfIsOnTop(std::string_view name) const {
    const auto top = Top();
    return top && top->Name() == name ? top : nullptr;
}

int PopupNavigationController::NavigationStackCount() const {
    return static_cast<int>(
        std::ranges::count_if(navigationStack, [](const auto& each) { return bool(each); }));
}

void PopupNavigationController::Update() {
    if (!engine::Input::BackPressed() || !*AllowBackButton || IsDialogueMenuShown() || IsZoneLoading()) {
        return;
    }
    if (!IsAnyPopupOpen()) {
        // What waits is written first, so that the question says truly whether leaving loses anything.
        UnsavedProgress::WriteNow();
        Ask("AppExitPopup", {this, [] { engine::Runtime::RequestQuit(); }},
            {this, &PopupNavigationController::PopNavigationItem});
    } else if (CanPop()) {
        Top()->OnBackKey();
    }
}

// If the popup can't be had, nothing opens and neither answer is called. Both answers are set
// before the push, so they are in place when it opens.
void PopupNavigationController::Ask(std::string_view name, OpenCloseEvent accept, OpenCloseEvent cancel) {
    if (const auto popup = GetPopup<ConfirmationPopup>(name)) {
        popup->SetOnAccept(std::move(accept));
        popup->SetOnCancel(std::move(cancel));
        PushNavigationItem(popup);
    }
}

void PopupNavigationController::GetGDPRPopup() {
    // Emptied first, so that the question does not cover a screen that was open before.
    // OnAllPopupsClosed is thus raised before the question shows, and again when its pop leaves
    // the stack empty.
    CloseAll();
    const OpenCloseEvent pop(this, &PopupNavigationController::PopNavigationItem);
    Ask("GDPR_OptOut", pop, pop);
}

void PopupNavigationController::GetCCPAPopup() {
    CloseAll();
    const OpenCloseEvent pop(this, &PopupNavigationController::PopNavigationItem);
    Ask("CCPA_OptOut", pop, pop);
}

void PopupNavigationController::GetIOS14Popup() {
    CloseAll();
    Ask("IOS14PopUp", {this, &PopupNavigationController::AcceptIOS14Prompt},
        {this, &PopupNavigationController::DenyIOS14Prompt});
}

void PopupNavigationController::AcceptIOS14Prompt() {
    PopNavigationItem();
    engine::Preferences::SetInt("HasiOS14PopupSent", 1);
    ZMAnalyticsAdapter::SendEvent("iOS14_PopUp_0_AUTHORIZED");
}

void PopupNavigationController::DenyIOS14Prompt() {
    PopNavigationItem();
    ZMAnalyticsAdapter::SendEvent("iOS14_PopUp–0_Denied");
    // A refusal leaves the time as text instead of the flag that an acceptance sets.
    engine::Preferences::SetString("AppTrackingAskAgain", engine::Clock::Now().ToString());
}

} // namespace trovelle
