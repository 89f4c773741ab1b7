/*
 * Drives the decoration panel through two separate motions: a resize between full and mini width,
 * and a slide of its parent below the screen. The slide follows two flags, the player's own hiding
 * and a drag in progress, and either one is enough to keep the panel down. Drags are heard through
 * events subscribed in Awake. RoomFraming is told the panel's place before each slide and after
 * each resize, so that it can work out how much of the view is free.
 */
#include "game/house/panel/DecorationPopupResize.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "game/house/panel/RoomFraming.hpp"
#include "game/house/screens/DecorationPopup.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

namespace {

using engine::Ease;
using engine::Tween;

} // namespace

DESCRIBE(DecorationPopupResize, Component) {
    type.Field("slider", &DecorationPopupResize::slider).Required();
    type.Field("panel", &DecorationPopupResize::panel).Required();
    type.Field("canvasGroup", &DecorationPopupResize::canvasGroup).Required();
    type.Field("handle", &DecorationPopupResize::handle).Required();
    type.Field("hideArrow", &DecorationPopupResize::hideArrow).Required();
    type.Field("buttonPlusImg", &DecorationPopupResize::buttonPlusImg).Required();
    type.Field("plusSprite", &DecorationPopupResize::plusSprite).Required();
    type.Field("minusSprite", &DecorationPopupResize::minusSprite).Required();
    type.Field("miniWidth", &DecorationPopupResize::miniWidth);
    type.Field("transitionDuration", &DecorationPopupResize::transitionDuration);
    type.Field("slideDuration", &DecorationPopupResize::slideDuration);
    type.Field("hideOffscreenPadding", &DecorationPopupResize::hideOffscreenPadding);
    type.Method("ToggleCategoryBarSize", &DecorationPopupResize::ToggleCategoryBarSize);
    type.Method("HidePrefabPopup", &DecorationPopupResize::HidePrefabPopup);
}

// The full width and position are taken here, before a resize can change them. Later targets are
// computed from these two values, so repeated toggles do not add up to a drift.
void DecorationPopupResize::Awake() {
    defaultWidth = panel->Width();
    defaultPosition = panel->At();
    PlaceableDecorationItemController::OnStartDrag->Add(this, [this](Ref<Node>) { SetDragging(true); });
    PlaceableDecorationItemController::OnEndDragEvent->Add(this, &DecorationPopupResize::OnEndDrag);
    EditableWallFloor::OnMaterialDraging->Add(this, [this](bool held, FloorWallType) { SetDragging(held); });
}

void DecorationPopupResize::ToggleCategoryBarSize() {
    if (MirelTutorialController::AllBlocksFinished() && !slide.IsRunning() && !resize.IsRunning()) {
        resize = Spawn(Resize());
    }
}

Task<> DecorationPopupResize::Resize() {
    const auto popup = GetComponentInParent<DecorationPopup>();
    isMini = !isMini;
    buttonPlusImg->SetPicture(isMini ? plusSprite : minusSprite);
    handle->SetActive(isMini);
    // Input stays off until the width has settled, and is given back at the end of this routine.
    canvasGroup->SetInteractable(false);
    // The filter bar only fits the full width, so it goes before the panel shrinks and returns once it has
    // grown.
    if (isMini) {
        popup->ShowAllItems();
    }
    const float width = isMini ? miniWidth : defaultWidth;
    // Half of the width difference comes off x, which holds the left edge still for a panel placed
    // by its centre: from 1630 to 830 wide it moves 400 to the left. The target starts from the
    // default position, so a panel that was carried elsewhere returns.
    const Vec2 leftEdgeKept = defaultPosition - Vec2((defaultWidth - width) / 2, 0);
    Tween::MoveAnchored(panel->GetNode(), leftEdgeKept, transitionDuration).Eased(Ease::OutQuad);
    // Only the width is awaited; the move beside it has the same duration and easing, so both end
    // together.
    co_await Tween::Value(this, panel->Width(), width, transitionDuration, [this](float now) {
        panel->SetWidth(now);
    }).Eased(Ease::OutQuad);
    popup->ShowAllItems();
    canvasGroup->SetInteractable(true);
    ReportPlace();
}

void DecorationPopupResize::ReportPlace() const {
    // A mini panel counts as aside only once it sits higher than its default place. Left at that
    // height, it still covers the foot of the view.
    GetComponent<RoomFraming>()->SetTrayAside(isHiddenByPlayer ||
                                              (isMini && panel->At().y > defaultPosition.y));
}

void DecorationPopupResize::SetAlphaInContainer(float alpha) {
    canvasGroup->SetAlpha(alpha);
}

void DecorationPopupResize::HidePrefabPopup() {
    // A resize blocks hiding, but a running slide does not: a second tap turns it round midway.
    if (!resize.IsRunning()) {
        isHiddenByPlayer = !isHiddenByPlayer;
        Tween::Rotate(hideArrow, Vec3(0, 0, isHiddenByPlayer ? 180 : 0), slideDuration).Eased(Ease::OutBack);
        Slide();
    }
}

void DecorationPopupResize::OnEndDrag(Ref<Node> item) {
    SetDragging(false);
    // The panel must not come back over what was just put down.
    if (item && !item->IsBeingDestroyed()) {
        GetComponent<RoomFraming>()->ShowItem(*item->GetComponent<PlaceableDecorationItemController>());
    }
}

void DecorationPopupResize::SetDragging(bool dragging) {
    isDragging = dragging;
    Slide();
}

void DecorationPopupResize::Slide() {
    ReportPlace();
    // Ending a drag does not bring back a panel that the player has hidden, as that flag is kept
    // apart.
    const bool hidden = isHiddenByPlayer || isDragging;
    if (const auto manager = DecorationManager::Instance(); manager && manager->IsEditingModeOn()) {
        manager->SetMenuOpen(!hidden);
    }
    // A drag can end before the panel is fully down, so the old tween must stop before another
    // moves the same node.
    slide.Cancel();
    slide = Tween::MoveAnchored(slider->GetNode(), Vec2(0, hidden ? -HiddenDepth() : 0), slideDuration)
                .Eased(Ease::OutCubic);
}

float DecorationPopupResize::HiddenDepth() const {
    const float top = slider->ScreenToLocal(panel->ScreenBounds().max).y;
    // Adding the slider's own position cancels its current shift, so the depth is the same in the
    // middle of a slide. With the panel's top at -100, the screen's bottom at -540 and a padding
    // of 20 the depth is 460; slid down by 300, the bottom reads -240, and -240 - 300 is -540
    // again.
    const float screenBottom = slider->ScreenToLocal(Vec2(0)).y + slider->At().y;
    return top - screenBottom + hideOffscreenPadding;
}

} // namespace trovelle
