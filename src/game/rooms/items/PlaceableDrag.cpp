/*
 * Carries an item from the press to its landing. Outside edit mode a long press opens the room for
 * editing and picks the item up; inside it, a drag does so at once. While an item is held, each
 * frame aims at a room or a stacking surface, moves the item and shows whether it fits. Letting go
 * tries the target, then a fallback, and at last the inventory. The global dragged item allows one
 * carry at a time, and the drag record, reset at each pick-up, holds what the fallback needs.
 */
#include "engine/input/EventSystem.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Tilemap.hpp"
#include "engine/scene/Time.hpp"
#include "game/house/places/RoomEditLimits.hpp"
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/presentation/haptics/VibrationsManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/FurnitureCanvas.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace trovelle {
namespace {

using Item = PlaceableDecorationItemController;
using engine::Input;
using engine::PointerEvent;

/// In world units.
constexpr float mostPressWander = 0.5f;
constexpr float floorReach = 0.15f;
/// The share of the remaining way that the item covers in a second.
constexpr float followSpeed = 10;

Global<Ref<Item>> dragged;

Vec2 ToWorld(Vec2 screenPoint) {
    return engine::Camera::Main()->ScreenToWorld(screenPoint);
}

bool IsEditing() {
    return DecorationManager::Instance()->IsEditingModeOn();
}

} // namespace

Ref<Item> Item::Dragged() {
    return *dragged;
}

void Item::Update() {
    // Asked once: every piece in the zone asks each frame.
    const bool dragging = IsDragging();
    // With no touches left the drag ends here, even if no release event reaches this item.
    if (dragging && Input::TouchCount() == 0) {
        EndDrag();
    } else if (dragging) {
        DragStep();
    } else if (press) {
        CountPress();
    }
    // Only a piece that is held or carried has work each frame, and the rooms hold hundreds that have none.
    WantUpdates(IsDragging() || press);
}

Ref<Item> Item::ItemAt(Vec2 screenPoint) {
    // A touch on a carrier may be meant for something standing on it, so the carried item found
    // there takes precedence.
    const Ref<Item> carried =
        stackManager ? stackManager->TryGetClosetFurniture(ToWorld(screenPoint)) : nullptr;
    return carried ? carried : Ref<Item>(this);
}

void Item::OnPointerDown(PointerEvent& event) {
    if (!IsEditing()) {
        const Ref<Item> pressed = ItemAt(event.position);
        // The press may land on a carried item instead of this one, so that item's own updates
        // have to be woken to count it.
        pressed->press = Press{event};
        pressed->WantUpdates(true);
    }
}

void Item::OnPointerUp(PointerEvent&) {
    CancelPress();
    EndDrag();
}

void Item::OnPointerClick(PointerEvent& event) {
    if (IsEditing() && !Dragged()) {
        ItemAt(event.position)->Select();
    }
}

void Item::CountPress() {
    const auto event = press->event;
    // This also ends a press handed to a carried item, since the release then leaves no touch to
    // count.
    if (!event || IsEditing() || IsLocked() || Input::TouchCount() != 1 ||
        glm::distance(ToWorld(event->position), ToWorld(event->pressPosition)) > mostPressWander) {
        CancelPress();
        return;
    }
    // The count pauses, without being cancelled, while the camera cannot be used.
    if (!MirelGameManager::CameraController()->IsInteractable()) {
        return;
    }
    press->seconds += engine::Time::Delta();
    // The first third passes without a sign, so that a short tap shows no ring. With 0.6 s the
    // ring appears at 0.2 s and is half full at 0.4 s.
    const float quietSeconds = timeRequiered / 3;
    if (press->seconds >= quietSeconds) {
        selectionCanvas->ShowHoldIcon(true, engine::InverseLerp(quietSeconds, timeRequiered, press->seconds));
    }
    if (press->seconds < timeRequiered) {
        return;
    }
    CancelPress();
    // PickUp refuses outside edit mode, so the room must be opened first.
    myCurrentRoom->RoomLimits()->OpenEditRoom(false, false);
    if (PickUp()) {
        // PickUp clears the drag record, so this can only be set after it. The position moves from
        // the anchor's corner to the middle of its cell, which DragStep subtracts again, and the
        // item stays over its cells.
        drag.restingFinger = event->position;
        currentPos += CellMiddle();
    }
}

void Item::CancelPress() {
    if (press) {
        press.reset();
        selectionCanvas->ShowHoldIcon(false);
    }
}

void Item::OnBeginDrag(PointerEvent& event) {
    const Ref<Item> target = ItemAt(event.pressPosition);
    if (target->PickUp()) {
        // The later drag events must reach the item picked up, which may be one that this item
        // carries.
        event.HandDragTo(target->GetNode());
    } else if (!placed && !IsDragging()) {
        StorePlaceable(false);
    } else if (!Dragged() && target->ownerID != playerOwnerId) {
        // A neighbour's furniture is scenery to the player; the player's own is picked up instead, so that a
        // finger that starts on it never moves the view.
        target->CancelPress();
        MirelGameManager::CameraController()->TakeDrag(event);
    } else if (!Dragged() && MirelGameManager::CameraController()->TakePinchingDrag(event)) {
        target->CancelPress();
    }
}

void Item::OnEndDrag(PointerEvent&) {
    EndDrag();
}

bool Item::PickUp() {
    if (!IsEditing() || Dragged() || Input::TouchCount() > 1 || IsLocked()) {
        return false;
    }
    MirelGameManager::VibrationsManager()->WarningFeedback();
    PlaySound("SFX_Item_Drag");
    onDrag.Raise();
    OnStartDrag->Raise(GetNode());
    // Nothing of an earlier drag may survive, above all its last valid room.
    drag = {};
    drag.wasInRoom = placed;
    // Only a place in a room is remembered. The position of a stacked item is of no use to a room,
    // so its last valid room stays empty.
    if (placed && !IsStacked()) {
        drag.lastValidRoom = myCurrentRoom;
        drag.lastAvailablePos = currentPos;
    }
    LeaveCells();
    SortOverUI(true);
    Select();
    // Select has just shown the buttons, so this must follow it to hide them for the drag.
    selectionCanvas->ShowDragging(true);
    *dragged = this;
    WantUpdates(true);
    return true;
}

Vec2 Item::CellMiddle() const {
    const auto map =
        PlaceableType() == PlaceableType::Wall ? myCurrentRoom->WallTilemap() : myCurrentRoom->MainTileMap();
    // Half a cell, with x reversed for a mirrored item, whose cells extend the other way from its
    // pivot.
    return map->GetGrid().CellToLocal(Vec2(0.5f)) * Vec2(IsMirrored() ? -1 : 1, 1);
}

Vec2 Item::DragTarget() const {
    const auto manager = DecorationManager::Instance();
    const Vec2 target = ToWorld(Input::PointerPosition()) + Vec2(manager->CellOffsetPos());
    return PlaceableType() == PlaceableType::Wall ? target - Vec2(manager->OffsetWall()) : target;
}

void Item::DragStep() {
    Aim();
    // It hangs straight over the highlight when the finger is in the middle of the cell.
    const Vec2 hover = currentPos - CellMiddle() + Vec2(0, DecorationManager::Instance()->FurnitureOffset());
    // The item trails its target: in a frame of 0.02 s it covers a fifth of the remaining way.
    GetNode().SetPosition(
        engine::Lerp(Vec2(GetNode().Position()), hover, engine::Time::Delta() * followSpeed));
    MirelGameManager::CameraController()->FollowBoundsEdit(hover, DecorationManager::Instance()->MenuOpen());
    if (drag.overSurface) {
        // The room's highlight goes out while a surface shows its own.
        myCurrentRoom->ClearPreviousArea();
        ShowValidity(drag.overSurface->FollowPlaceable(ItemArea(), currentPos));
    } else {
        CellBox area = ItemArea();
        ShowValidity(myCurrentRoom->FollowPlaceable(area, currentPos, PlaceableType()));
    }
}

void Item::Aim() {
    // A small tremble of the finger keeps the item over its cells; once past the threshold it
    // follows the finger for good.
    if (drag.restingFinger &&
        glm::distance(*drag.restingFinger, Input::PointerPosition()) > engine::EventSystem::DragThreshold()) {
        drag.restingFinger.reset();
    }
    if (!drag.restingFinger) {
        currentPos = DragTarget();
        FollowRoomUnder(currentPos);
    }
    if (PlaceableType() == PlaceableType::Wall) {
        // A point exactly on the limit counts as the left wall.
        FlipWallDeco(currentPos.x <= myCurrentRoom->WallFlipLimit()->Position().x);
    }
    // An item lifted from the room's cells by a long press ignores surfaces until the finger
    // moves. One lifted from a surface has no last valid room, so it may still find that surface.
    const bool mayStack = IsStackable() && !(drag.restingFinger && drag.lastValidRoom);
    const auto surface = mayStack ? trovelle::StackManager::FindStackableArea(currentPos) : nullptr;
    if (drag.overSurface && drag.overSurface != surface) {
        drag.overSurface->ClearPreviousArea();
    }
    drag.overSurface = surface;
}

void Item::FollowRoomUnder(Vec2 point) {
    // Confined editing keeps the item in its room, wherever the finger goes.
    if (DecorationManager::Instance()->IsEditLockedRoom()) {
        return;
    }
    for (const auto hit : engine::Physics::OverlapCircleAll(point, floorReach, {"Floor", "Walls"})) {
        const auto surface = hit->GetComponent<EditableWallFloor>();
        const auto room = surface ? surface->Room() : nullptr;
        // Reaching the current room ends the search, so overlapping rooms do not take the item
        // from it once it is met.
        if (room == myCurrentRoom) {
            return;
        }
        // Of the plots outdoors only cleared terraces are the player's, and they have no walls.
        const bool suits = room && (!room->IsWorldGrid() || PlaceableType() != PlaceableType::Wall);
        if (suits && room->FurnitureLoaded() && room->LayoutConfig()->BelongsToPlayer()) {
            // The highlight has to be cleared while the old room is still the current one.
            myCurrentRoom->ClearPreviousArea();
            SetCurrentRoom(room);
            return;
        }
    }
}

void Item::ShowValidity(bool valid) {
    // Spots on a surface are not remembered, since the fallback looks for cells in a room.
    if (valid && !drag.overSurface) {
        drag.lastValidRoom = myCurrentRoom;
        drag.lastAvailablePos = currentPos;
    }
    // The verdict is empty after a pick-up, so the first frame always gives feedback. After that
    // only a change does: valid, valid, invalid gives two signals.
    if (drag.isValidPosition == valid) {
        return;
    }
    drag.isValidPosition = valid;
    if (valid) {
        MirelGameManager::VibrationsManager()->LightFeedback();
    } else {
        MirelGameManager::VibrationsManager()->FailureFeedback();
    }
    ChangeBaseColor(valid ? Color::White() : DecorationManager::Instance()->UnavailablePosColor());
    selectionCanvas->ToggleCanPlace(valid);
}

void Item::EndDrag() {
    // The update, the release and the end of the drag can all arrive here; the first one clears
    // the dragged item and the others do nothing.
    if (!IsDragging()) {
        return;
    }
    // The finger's last move may have come in the very frame of its release.
    Aim();
    *dragged = nullptr;
    myCurrentRoom->ClearPreviousArea();
    if (drag.overSurface) {
        drag.overSurface->ClearPreviousArea();
    }
    selectionCanvas->ShowDragging(false);
    // The item no longer counts as dragged here. If neither the target nor a fallback takes it, it
    // goes back to the inventory.
    if (Drop()) {
        PlaceFeedback();
    } else {
        StorePlaceable(true);
    }
    OnEndDragEvent->Raise(GetNode());
}

bool Item::Drop() {
    const auto surface = drag.overSurface;
    if (!surface) {
        return TryPlaceAtNearest(currentPos) || ReturnToLastValid();
    }
    const Vec3i cell = surface->CellAt(currentPos);
    // The whole footprint must fit at the aimed cell. If it does not, a free cell is searched for
    // instead of another spot on the surface.
    if (surface->CanTakeArea(Footprint(cell, FootprintSize()))) {
        StackPlace(surface, cell);
        return true;
    }
    return PlaceOnAvailableCell(true);
}

bool Item::ReturnToLastValid() {
    if (!drag.lastValidRoom) {
        // One that came off a table has no cells to go back to; one from the panel goes back there.
        return drag.wasInRoom && PlaceOnAvailableCell(true);
    }
    // The drag may have led into another room, so the remembered room must be restored before its
    // position is used.
    SetCurrentRoom(drag.lastValidRoom);
    return TryPlaceAtNearest(drag.lastAvailablePos);
}

void Item::Select() {
    if (IsLocked()) {
        return;
    }
    const auto manager = DecorationManager::Instance();
    // The former item is deselected first, so its buttons vanish before this one takes over;
    // selecting the same item again skips that.
    if (manager->SelectedPlaceable() != this) {
        manager->DeselectCurrentPlaceable();
    }
    myCurrentRoom->RoomLimits()->CameraLimitConfinderOff();
    manager->SetSelectedPlaceable(this);
    selectionCanvas->ShowControls(true);
}

void Item::Deselect() {
    // A held item stays selected until it is let go.
    if (IsDragging()) {
        return;
    }
    selectionCanvas->ShowControls(false);
    const auto manager = DecorationManager::Instance();
    // Another item may have been selected meanwhile, and its selection must survive.
    if (manager->SelectedPlaceable() == this) {
        manager->SetSelectedPlaceable(nullptr);
    }
}

} // namespace trovelle
