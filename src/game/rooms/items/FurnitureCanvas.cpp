#include "game/rooms/items/FurnitureCanvas.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

constexpr float screenHeightInCanvasUnits = 1080;
/// The strip at the top of the screen that the HUD covers. Near it, the buttons go below the item.
constexpr float countersHeight = 140;
constexpr float gapBelow = 40;
constexpr float popSeconds = 0.18f;

} // namespace

DESCRIBE(FurnitureCanvas, Component) {
    type.Field("canvas", &FurnitureCanvas::canvas).Required();
    type.Field("controls", &FurnitureCanvas::controls).Required();
    type.Field("holdIcon", &FurnitureCanvas::holdIcon).Required();
    type.Field("holdFillImage", &FurnitureCanvas::holdFillImage).Required();
    type.Field("verdict", &FurnitureCanvas::verdict).Required();
    type.Field("fillLocked", &FurnitureCanvas::fillLocked).Required();
    type.Field("fillNormal", &FurnitureCanvas::fillNormal).Required();
    type.Field("rotateBtn", &FurnitureCanvas::rotateBtn).Required();
    type.Field("top", &FurnitureCanvas::top);
    type.Method("PressAcceptButton", &FurnitureCanvas::PressAcceptButton);
    type.Method("PressStoreButton", &FurnitureCanvas::PressStoreButton);
    type.Method("PressRotateButton", &FurnitureCanvas::PressRotateButton);
    type.Method("PressCancelButton", &FurnitureCanvas::PressCancelButton);
}

Ref<PlaceableDecorationItemController> FurnitureCanvas::Controller() const {
    return GetComponentInParent<PlaceableDecorationItemController>();
}

void FurnitureCanvas::ShowDragging(bool dragging) {
    canvas->SetSortingOrder(dragging ? 10 : -1);
    ShowControls(!dragging);
    Show(verdict, dragging);
}

void FurnitureCanvas::ShowControls(bool status) {
    rotateBtn->SetActive(Controller()->PlaceableType() != PlaceableType::Wall);
    holdIcon->SetActive(false);
    Show(controls, status && MirelTutorialController::AllBlocksFinished());
}

void FurnitureCanvas::ShowHoldIcon(bool status, float progress) {
    holdFillImage->SetFillAmount(progress);
    Show(holdIcon, status);
}

void FurnitureCanvas::Show(Ref<Node> part, bool status) {
    const bool appears = status && !part->ActiveInHierarchy();
    part->SetActive(status);
    SetActive(controls->ActiveSelf() || holdIcon->ActiveSelf() || verdict->ActiveSelf());
    if (appears) {
        Fit();
        part->SetLocalScale(Vec3(0.6f));
        engine::Tween::Scale(part, Vec3(1), popSeconds).Eased(engine::Ease::OutBack);
    }
}

// The sign changes at every edge that a dragged piece crosses. Fading one fill out and the other in, rather
// than switching their nodes, keeps what there is to draw as it is, so that the drawing order is not sorted
// anew in the middle of a drag.
void FurnitureCanvas::ToggleCanPlace(bool flag) {
    fillNormal->SetShown(flag);
    fillLocked->SetShown(!flag);
}

// Keeps the buttons readable, finger-sized and on the screen, however the item is mirrored or the camera
// zoomed.
void FurnitureCanvas::Fit() {
    const auto camera = engine::Camera::Main();
    const Ref<Node> item = Controller()->GetNode();
    const Vec2 itemScale = item->WorldScale();
    if (!camera || itemScale.x == 0 || itemScale.y == 0) {
        return;
    }
    const float unit = 2 * camera->OrthographicSize() / screenHeightInCanvasUnits;
    GetNode().SetLocalScale(Vec3(unit / itemScale, 1));
    const Vec2 size = engine::Rect::Of(*controls).Size() * unit;
    const engine::Bounds view = camera->VisibleBounds();
    Vec2 place = item->LocalToWorld(Vec3(top, 0));
    // An item that has left the screen takes its buttons along.
    if (controls->ActiveSelf() && view.Contains(item->Position())) {
        place.x = engine::Clamp(place.x, view.min.x + size.x / 2, view.max.x - size.x / 2);
        if (place.y + size.y > view.max.y - countersHeight * unit) {
            place.y = item->Position().y - size.y - gapBelow * unit;
        }
    }
    GetNode().SetPosition(place);
}

void FurnitureCanvas::PressAcceptButton() {
    if (!Controller()->IsDragging()) {
        MirelGameManager::VibrationsManager()->PlaySimulatedHaptic();
        PlaySound("sfx_popup_furniture");
        Controller()->Deselect();
    }
}

void FurnitureCanvas::PressStoreButton() {
    if (!Controller()->IsDragging()) {
        MirelGameManager::VibrationsManager()->PlayAHAPGameOver();
        Controller()->StorePlaceable(true);
    }
}

void FurnitureCanvas::PressRotateButton() {
    if (!Controller()->IsDragging()) {
        Controller()->Rotate();
    }
}

void FurnitureCanvas::PressCancelButton() {
    if (!Controller()->IsDragging()) {
        Controller()->Deselect();
    }
}

} // namespace trovelle
