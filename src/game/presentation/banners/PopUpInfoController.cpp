#include "game/presentation/banners/PopUpInfoController.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/presentation/world/BubbleInView.hpp"
#include "game/presentation/world/OffTheBubbles.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace trovelle {
namespace {

/// How long after it comes in a notice follows the bubbles that it keeps off.
constexpr double settleSeconds = 0.5;
/// A notice that all but touches a pill of the HUD reads as part of it, in the canvas's units.
constexpr float hudClearanceUnits = 48;

} // namespace

DESCRIBE(PopUpInfoController, Component) {
    type.Field("textLabel", &PopUpInfoController::textLabel).Required();
    type.Field("closeButton", &PopUpInfoController::closeButton);
    type.Field("icon", &PopUpInfoController::icon);
    type.Field("place", &PopUpInfoController::place);
    type.Field("sprites", &PopUpInfoController::sprites);
    type.Method("HidePopup", &PopUpInfoController::HidePopup);
}

void PopUpInfoController::Validate(engine::Problems& problems) const {
    if (icon && sprites.size() <= static_cast<size_t>(TypeInfo::DailyQuestsComplete)) {
        problems.Add("A banner needs a picture for each kind of notice");
    }
}

void PopUpInfoController::Show(const std::string& text, Callback<> onClose, bool autoHide, float seconds,
                               bool useVerbalis) {
    ShowPopup(text, nullptr, std::move(onClose), autoHide, seconds, useVerbalis);
}

void PopUpInfoController::ShowPopup(const std::string& text, Ref<engine::Picture> picture,
                                    Callback<> /*onClose*/, bool autoHide, float seconds, bool useVerbalis) {
    if (isEnabled) {
        return;
    }
    SetUp(true);
    MoveClearOfBubbles();
    settlesUntil = engine::Time::Now() + settleSeconds;
    if (icon) {
        icon->SetPicture(picture);
        icon->SetActive(bool(picture));
    }
    textLabel->SetText(ParseText(text, useVerbalis));
    if (autoHide) {
        StartRoutine(WaitToClose(seconds));
    }
}

void PopUpInfoController::ShowPopUpSpriteIndex(const std::string& text, TypeInfo kind, float seconds) {
    if (isEnabled) {
        Log::Info("Not enabled");
        return;
    }
    Log::Info("SHOW INFO NOTE {}", text);
    const auto picture = icon ? sprites.at(static_cast<size_t>(kind)) : nullptr;
    Log::Info("{}", picture ? "NO ES NULL" : "IS NULL");
    ShowPopup(text, picture, {}, true, seconds, Localization::KeyExist(text));
}

void PopUpInfoController::HidePopup() {
    if (isEnabled) {
        SetUp(false);
    }
    if (closeButton) {
        closeButton->onClick.Clear();
    }
}

Task<> PopUpInfoController::WaitToClose(float seconds) {
    co_await engine::Seconds(seconds);
    HidePopup();
}

void PopUpInfoController::SetUp(bool up) {
    isEnabled = up;
    StopAllRoutines();
    ClearText();
    if (up) {
        SetFront();
    }
    if (closeButton) {
        closeButton->SetActive(up);
    }
    const auto group = GetComponent<engine::CanvasGroup>();
    group->SetInteractable(up);
    group->SetBlocksRaycasts(up);
    GetComponent<engine::Animator>()->SetBool("Enabled", up);
}

// A notice that slides in over the game for a few seconds would hide a lock's badge or a neighbour's "!" for
// as long, and a badge that stepped aside for it would jump there and back: the notice takes the room, within
// the screen's upper half, where it is looked for, and off the HUD.
void PopUpInfoController::MoveClearOfBubbles() {
    if (!place) {
        return;
    }
    if (!placeAt) {
        placeAt = place->At();
    }
    // Also while the HUD is away, as it is coming back after the photo mode's overlay.
    const auto hud = MirelGameManager::MainHud();
    const std::vector<engine::Bounds> none;
    const Vec2 screen(engine::Screen::Size());
    // Over an open screen the HUD is not seen, and the notice keeps to its place above the screen's own
    // window.
    const auto screens = Zelt::PopUp();
    const bool overHud = !screens || !screens->IsAnyPopupOpen();
    const float pixelsPerUnit = place->ScreenBounds().Size().y / std::max(place->Height(), 1.0f);
    keptOff =
        OffTheBubbles::Place(*place, *placeAt, hud ? hud->CoveredAreas() : none,
                             {{0, screen.y * 0.5f}, screen}, overHud ? hudClearanceUnits * pixelsPerUnit : 0);
}

// The bubbles step out from under the HUD as it comes back, as after the photo mode, within a few frames;
// after those the notice stays where it is rather than dodge about while the player pans.
void PopUpInfoController::LateUpdate() {
    if (isEnabled && place && engine::Time::Now() < settlesUntil && keptOff != BubbleInView::AllOnScreen()) {
        MoveClearOfBubbles();
    }
}

void PopUpInfoController::ClearText() {
    textLabel->SetText("");
}

std::string PopUpInfoController::ParseText(const std::string& text, bool useVerbalis) {
    return useVerbalis ? Localization::Get(text) : text;
}

} // namespace trovelle
