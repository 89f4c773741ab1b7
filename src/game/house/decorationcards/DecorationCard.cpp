/*
 * Lets the player take one decoration out of its card, by a tap or by a drag. A drag starts
 * undecided and turns into either a scroll of the surrounding list or an item in hand; OnDrag
 * chooses between them by distance, direction and time. Furniture is placed in the house first and
 * then handed the drag, while a material travels as a swatch that covers a surface only when
 * dropped on one. Both ways end in ReportSpawn, which recounts what is left before it tells the
 * listeners.
 */
#include "game/house/decorationcards/DecorationCard.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Tween.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Instantiate.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Rect.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/ScrollView.hpp"
#include "game/house/panel/RoomFraming.hpp"
#include "game/house/screens/DecorationScreen.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/particles/ParticlesManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemDisplay.hpp"
#include "game/rooms/catalogue/MaterialDecorationItemData.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/rooms/surfaces/MaterialDecorationItemController.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {

namespace {

using engine::Input;
using engine::PointerEvent;
using engine::Tween;
using Item = PlaceableDecorationItemController;

// Limits the label alone: 1200 left reads 999, while CheckAvailability judges by the real count.
constexpr int mostShown = 999;
constexpr float pullPixels = 100;
constexpr float scrollPixels = 100;
/// A pull this long ends a scroll, so that the item can still be taken out.
constexpr float unscrollPixels = 130;
constexpr double undecidedSeconds = 0.05;
constexpr float swatchFadeSeconds = 0.2f;
constexpr Vec2 swatchOffset{-0.05f, 0.25f};

bool HasOneFinger() {
    // No touch at all passes too; only a second finger is turned away.
    return Input::TouchCount() <= 1;
}

Vec2 ToWorld(Vec2 screenPoint) {
    return engine::Camera::Main()->ScreenToWorld(screenPoint);
}

void CelebrateCovering(Vec2 position) {
    PlaySound("SFX_Item_Place2");
    MirelGameManager::ParticlesManager()->PlayParticleNotPlaying("VFX_Land", position);
}

} // namespace

DESCRIBE(DecorationCard, Component) {
    type.Field("itemDisplay", &DecorationCard::itemDisplay).Required();
    // The label is optional, so ShowCount checks for it.
    type.Field("amountLeft", &DecorationCard::amountLeft);
}

void DecorationCard::SetAsDecoItem(Ref<DecorationItemData> item, Ref<DecorationScreen> screen,
                                   Ref<engine::ScrollView> scroll) {
    data = item;
    owner = screen;
    parentScroll = scroll;
    GetNode().SetName("Card_" + item->DataName());
    itemDisplay->LoadItemIcon(item);
}

int DecorationCard::GetId() const {
    return data->ID();
}

bool DecorationCard::CheckAvailability() {
    // A card without an item counts as having none left. The label is refreshed on each call, also
    // when the answer is no.
    const int left = data ? Left() : 0;
    ShowCount(left);
    return left > 0;
}

void DecorationCard::ShowCount(int left) {
    if (amountLeft) {
        amountLeft->SetText(std::to_string(std::clamp(left, 0, mostShown)));
    }
}

void DecorationCard::OnEnable() {
    // Placements made while the card is disabled go unheard, so its label can be behind until
    // CheckAvailability runs again.
    EditableRoom::OnItemPlaced->Add(this, &DecorationCard::OnCountChanged);
    EditableRoom::OnItemRemoved->Add(this, &DecorationCard::OnCountChanged);
}

void DecorationCard::OnDisable() {
    EditableRoom::OnItemPlaced->RemoveAll(this);
    EditableRoom::OnItemRemoved->RemoveAll(this);
    // A card that is disabled in the middle of a drag may never hear its end, so the swatch is put
    // away here.
    ReleaseSwatch();
    gesture = Gesture::None;
}

void DecorationCard::OnCountChanged(Ref<DecorationItemData> item) {
    if (item == data) {
        CheckAvailability();
    }
}

void DecorationCard::ReportSpawn() {
    CheckAvailability();
    onSpawnItem.Raise(data);
}

void DecorationCard::OnPointerClick(PointerEvent&) {
    if (!HasOneFinger() || !CheckAvailability() || owner->IsBusy()) {
        return;
    }
    // A tap that places nothing gives no punch and raises no event, so listeners hear only of
    // items that came out.
    if (Material() ? TapMaterial() : TapPlaceable()) {
        Tween::PunchScale(GetNode(), Vec3(-0.12f), 0.2f);
        ReportSpawn();
        onQuickDisplay.Raise();
    }
}

void DecorationCard::OnPotentialDrag(PointerEvent& event) {
    if (parentScroll) {
        parentScroll->OnPotentialDrag(event);
    }
}

void DecorationCard::OnBeginDrag(PointerEvent& event) {
    if (!HasOneFinger()) {
        return;
    }
    gesture = Gesture::Undecided;
    initialDragPosition = event.position;
    initialDragTime = engine::Time::Now();
    if (parentScroll) {
        // The list starts its drag before the gesture is decided, so that it can follow the finger
        // later. TakeOut ends that drag if the item comes out instead.
        parentScroll->OnBeginDrag(event);
    }
}

void DecorationCard::OnDrag(PointerEvent& event) {
    if (!HasOneFinger() || (gesture != Gesture::Undecided && gesture != Gesture::Scrolling)) {
        return;
    }
    // In the interface's own pixels, so that a pull is as long against the cards on every screen.
    const Vec2 moved =
        (event.position - initialDragPosition) / GetComponentInParent<engine::Canvas>()->ScaleFactor();
    // Without a list, the card's own rectangle is what the finger has to leave.
    const engine::Rect& list = parentScroll ? parentScroll->Viewport() : engine::Rect::Of(GetNode());
    // At a scale factor of 2, a move of 240 screen pixels counts as 120 and is a pull; one of 180
    // counts as 90 and is not.
    const bool pulled = moved.y > pullPixels;
    const bool inside = list.ContainsScreenPoint(event.position);
    if (gesture == Gesture::Undecided && (pulled || !inside) && CheckAvailability()) {
        TakeOut(event);
    } else if (moved.y > unscrollPixels) {
        // The item comes out on the next drag event, which finds the gesture undecided and the
        // pull already past 100.
        gesture = Gesture::Undecided;
    } else if (!pulled && CanScroll() && engine::Time::Now() - initialDragTime > undecidedSeconds) {
        if (inside && std::abs(moved.x) > scrollPixels) {
            // From here on, leaving the list no longer takes the item out; only the longer pull
            // does. Smaller moves reach the list as well, but leave the gesture undecided.
            gesture = Gesture::Scrolling;
        }
        parentScroll->OnDrag(event);
    }
}

void DecorationCard::OnEndDrag(PointerEvent& event) {
    if (materialController) {
        DropSwatch(event.position);
    } else {
        EndScroll(event);
    }
    gesture = Gesture::None;
}

// In a list that shows all its cards, even the flattest stroke is meant to take one out.
bool DecorationCard::CanScroll() const {
    return parentScroll && parentScroll->Content()->Width() > parentScroll->Viewport().Width();
}

void DecorationCard::EndScroll(PointerEvent& event) {
    // One drag can come here twice, from TakeOut and again from OnEndDrag, so the list is asked
    // whether it is still dragging.
    if (parentScroll && parentScroll->IsDragging()) {
        parentScroll->OnEndDrag(event);
    }
}

void DecorationCard::TakeOut(PointerEvent& event) {
    EndScroll(event);
    if (parentScroll) {
        // Keeps the list from gliding on while the item is in hand.
        parentScroll->StopMovement();
    }
    if (const auto manager = DecorationManager::Instance(); !manager->IsEditLockedRoom()) {
        manager->SetCameraClosetRoom();
    }
    gesture = Gesture::InHand;
    // A swatch has covered nothing yet, so DropSwatch reports it later. Furniture already stands
    // in the house by the time DragPlaceable returns, so it is reported now.
    if (Material()) {
        TakeSwatch();
    } else if (DragPlaceable(event)) {
        ReportSpawn();
    } else {
        // OnDrag ignores this state, so a full house brings up one message for the drag and not
        // one for each move.
        gesture = Gesture::Refused;
    }
}

bool DecorationCard::QuickPlace() {
    const auto placed = DecorationManager::Instance()->QuickPlaceFurnitureInHouse(Item::TemplateOf(GetId()));
    if (placed) {
        placeableController = placed;
    } else {
        engine::Dialogs::Toast(Localization::Get("Decoration_NoSpace"));
    }
    return bool(placed);
}

bool DecorationCard::TapPlaceable() {
    if (!QuickPlace()) {
        return false;
    }
    if (MirelTutorialController::AllBlocksFinished()) {
        owner->GetComponent<RoomFraming>()->ShowItem(*placeableController);
    }
    placeableController->PlaceFeedback();
    return true;
}

bool DecorationCard::DragPlaceable(PointerEvent& event) {
    if (!QuickPlace()) {
        return false;
    }
    placeableController->OnBeginDrag(event);
    // If the piece does not take up the drag, it stays where QuickPlace put it. It is placed all
    // the same, so the result is still true.
    if (placeableController->IsDragging()) {
        placeableController->GetNode().SetPosition(ToWorld(event.position));
        placeableController->GrowIn();
    }
    return true;
}

Ref<MaterialDecorationItemData> DecorationCard::Material() const {
    // Null for anything that is not a material, which is how the callers choose between swatch and
    // furniture.
    return data.As<MaterialDecorationItemData>();
}

Ref<MaterialDecorationItemController> DecorationCard::SwatchTemplate() const {
    return engine::Assets::Require<MaterialDecorationItemController>(fmt::format("placeables/{}", GetId()));
}

bool DecorationCard::TapMaterial() {
    const auto room = DecorationManager::Instance()->CurrentRoom();
    if (!room) {
        return false;
    }
    // The template itself styles the room, so a tap creates no swatch.
    SwatchTemplate()->SetStyle(room);
    CelebrateCovering(room->RoomCenterPos());
    return true;
}

void DecorationCard::TakeSwatch() {
    DecorationManager::Instance()->DeselectCurrentPlaceable();
    materialController = engine::Instantiate(SwatchTemplate());
    materialController->SetDragEdit(true);
    owner->SetCurrentDecorationItem(GetNode());
    PlaySound("SFX_Item_Drag");
    // ReleaseSwatch raises the matching false, so each swatch taken has to end there.
    EditableWallFloor::OnMaterialDraging->Raise(true, Material()->MaterialType());
    // Puts the swatch under the finger at once, without waiting for the next Update.
    MoveSwatch();
}

void DecorationCard::Update() {
    if (materialController && Input::TouchCount() == 0) {
        // The touch was cancelled, so no end of the drag will come.
        ReleaseSwatch();
    } else if (materialController) {
        MoveSwatch();
    }
}

void DecorationCard::MoveSwatch() {
    const auto manager = DecorationManager::Instance();
    const Vec2 finger = ToWorld(Input::PointerPosition());
    const Vec2 position = finger + Vec2(manager->CellOffsetPos()) + swatchOffset;
    materialController->GetNode().SetPosition(position);
    MirelGameManager::CameraController()->FollowBoundsEdit(position, manager->MenuOpen());

    // Looked up under the finger and not under the swatch, which is drawn a little to the side.
    // With no cell offset, a finger at (2, 1) puts the swatch at (1.95, 1.25).
    const auto surface = EditableWallFloor::At(finger, Material()->MaterialType());
    // Goes on only when the surface changes, so the sound plays once on entering and not on each
    // frame.
    if (surface == previousFloor) {
        return;
    }
    if (previousFloor) {
        previousFloor->SetSelected(false);
    }
    if (surface) {
        surface->SetSelected(true);
        PlaySound("SFX_Pop1");
    }
    previousFloor = surface;
}

void DecorationCard::DropSwatch(Vec2 screenPoint) {
    const Vec2 point = ToWorld(screenPoint);
    // A forced surface wins over the one under the finger, and is cleared below so that it serves
    // a single drop.
    const auto surface = forceFloor ? forceFloor : EditableWallFloor::At(point, Material()->MaterialType());
    forceFloor = nullptr;
    ReleaseSwatch();
    if (surface) {
        surface->SetWallpaper(Material(), true, point);
        CelebrateCovering(point);
        OnEndDragEvent.Raise();
        // Comes after the covering is on, so that the recount can take it in.
        ReportSpawn();
    } else {
        PlaySound("SFX_Item_Drop");
    }
}

void DecorationCard::ReleaseSwatch() {
    // The field is cleared first, so a second call does nothing. After a cancelled touch, a late
    // OnEndDrag therefore finds no swatch to drop.
    const auto swatch = std::exchange(materialController, nullptr);
    if (!swatch) {
        return;
    }
    previousFloor = nullptr;
    EditableWallFloor::OnMaterialDraging->Raise(false, Material()->MaterialType());
    Tween::Scale(swatch->GetNode(), Vec3(0), swatchFadeSeconds).Eased(engine::Ease::InBack);
    // Lives just as long as the shrinking takes.
    swatch->GetNode().DestroyAfter(swatchFadeSeconds);
    if (owner) {
        owner->SetCurrentDecorationItem(nullptr);
    }
}

} // namespace trovelle
