/*
 * Moves a piece between the room's floor or walls, a carrier's surface and being in nobody's
 * cells. Place and StackPlace both give up the old cells, set anchor and position, take a new
 * claim and finish in Settle; the rest of the code chooses an area and calls them. A piece in the
 * room has its own record there, while a carried piece's record is copied into its carrier's. The
 * claim, the record and the carrier's list therefore have to change together, which is why
 * LeaveCells and LeaveRecord come before anything new is taken.
 */
#include "game/presentation/audio/ToolAudioManager.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/FurnitureCanvas.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/items/StackableObject.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

using Item = PlaceableDecorationItemController;

void Item::Place(const CellBox& area) {
    // A piece that counts as placed ignores the call, so whoever moves one has to clear the flag
    // first, as Rotate does with ResetPlaced.
    if (placed) {
        return;
    }
    LeaveCells();
    anchor = area.origin;
    currentPos = myCurrentRoom->CornerOf(anchor, PlaceableType());
    GetNode().SetPosition(Vec3(currentPos, 0));
    // The origin alone is taken from the given area; the extent comes from ItemArea, so
    // orientation and anchor must be settled by now.
    claim = myCurrentRoom->TakeArea(ItemArea(), PlaceableType());
    myCurrentRoom->SetPlaceableParent(GetNode(), PlaceableType());
    Settle();
    PlaceToRoom();
    onPlace.Raise();
}

void Item::PlaceAfterMoved(bool doFeedback) {
    if (IsStacked()) {
        // Both arguments are passed by value, so they survive LeaveCells, which cuts the link to
        // the carrier at the start of StackPlace.
        StackPlace(CarriedBy(), anchor);
    } else {
        Place(Footprint(myCurrentRoom->CellAt(currentPos, PlaceableType()), FootprintSize()));
    }
    if (doFeedback) {
        PlaceFeedback();
    }
}

void Item::StackPlace(Ref<trovelle::StackManager> surface, Vec3i cell) {
    LeaveCells();
    // The room must not keep a record of its own for a carried piece, as the carrier's record will
    // contain it.
    LeaveRecord(false);
    SetCurrentRoom(surface->PlaceableParent()->CurrentRoom());
    stackableObject->SetStacked(surface);
    anchor = cell;
    currentPos = surface->CornerOf(cell);
    claim = surface->AddStackable(*this);
    Settle();
    // The record is made after Settle, because it stores whether the lamp was lit, and before the
    // carrier's RecordLoad, which copies it.
    dataToSave = MakeRecord();
    surface->PlaceableParent()->RecordLoad();
    trovelle::StackManager::OnItemPlaced->Raise(itemData);
}

// What it takes to be at rest, on the floor and on a carrier alike.
void Item::Settle() {
    placed = true;
    if (lighting) {
        // When moving within the room this is still the previous record, since PlaceToRoom
        // replaces it only afterwards; on a carrier it is null.
        SetLit(myCurrentRoom->CanUseLighting(dataToSave.get(), priority));
    }
    ApplyMirror();
    SortOverUI(false);
    SetSorting();
    ChangeBaseColor(Color::White());
    selectionCanvas->ToggleCanPlace(true);
    JoinRoom();
    onCellsChanged->Raise(Ref<Item>(this));
}

void Item::JoinRoom() {
    const auto layout = myCurrentRoom->LayoutConfig();
    SetOwner(layout->OwenrID());
    SetZoneType(myCurrentRoom->ZoneType());
    InitInteractionMask(layout->AceptableMasking());
}

void Item::PlaceToRoom() {
    LeaveRecord(false);
    dataToSave = MakeRecord();
    recordedIn = myCurrentRoom;
    if (stackManager) {
        // The load's positions and records are refreshed first, so that RecordLoad copies the new
        // ones and the room receives a complete record.
        stackManager->UpdateStacksPositions();
        RecordLoad();
    }
    myCurrentRoom->AddItem(dataToSave, itemData);
    onPlaceablePlace->Raise(this);
}

std::shared_ptr<PlaceableData> Item::MakeRecord() const {
    auto record = std::make_shared<PlaceableData>();
    record->id = itemData->ID();
    record->position = currentPos;
    record->stackedPosition = IsStacked() ? Vec2(anchor) : Vec2(0);
    record->orientation = static_cast<int>(currentOrientation);
    record->hasLighting = Lighting();
    record->lightingPriority = priority;
    // Marks a piece that has a light but was refused or switched off; a piece without one gets
    // false here.
    record->lightDisable = Lighting() && !IsLit();
    return record;
}

void Item::RecordLoad() {
    if (!dataToSave) {
        return;
    }
    dataToSave->stackedPlaceables.clear();
    for (const auto carried : stackManager->CurrentPlaceables()) {
        // Each carried piece needs a record by now, as its contents are copied and not shared.
        // Later changes to it reach the carrier only through another RecordLoad.
        dataToSave->stackedPlaceables.push_back(*carried->dataToSave);
    }
}

void Item::LeaveCells() {
    placed = false;
    claim.Release();
    if (const auto surface = CarriedBy()) {
        stackableObject->SetStacked(nullptr);
        // The piece leaves the carrier's list before the load is recorded again, and its own
        // record is dropped only after that, because RecordLoad reads the record of everything
        // still listed.
        surface->RemoveStackable(*this);
        surface->PlaceableParent()->RecordLoad();
        dataToSave.reset();
        GetNode().SetParent(myCurrentRoom->GetNode(), engine::Keep::LocalPose);
        GetNode().SetPosition(Vec3(currentPos, 0));
        // With the carrier link gone, the flip is worked out afresh for a node that no longer
        // inherits one.
        ApplyMirror();
    }
    onCellsChanged->Raise(Ref<Item>(this));
}

void Item::LeaveRecord(bool notify) {
    // The fields are emptied before the room is called. With notify set, the current room is told
    // even when it holds no record, and a carried piece then passes null.
    const auto record = std::exchange(dataToSave, nullptr);
    const auto room = std::exchange(recordedIn, nullptr);
    if (room || notify) {
        (room ? room : myCurrentRoom)->RemoveItem(record, itemData, notify);
    }
}

bool Item::CanBePlaced(Vec2 point) const {
    return myCurrentRoom &&
           myCurrentRoom->CanTakeArea(
               Footprint(myCurrentRoom->CellAt(point, PlaceableType()), FootprintSize()), PlaceableType());
}

bool Item::TryPlaceAtNearest(Vec2 from) {
    if (!myCurrentRoom) {
        return false;
    }
    if (PlaceableType() == PlaceableType::Wall) {
        return TryHangNear(from);
    }
    auto area = myCurrentRoom->GetClosetsPositionForPlaceable(ItemArea(), PlaceableType(), from);
    if (!area) {
        // A 2 by 1 piece that fits nowhere is tried as 1 by 2. It is turned only once such an area
        // is found, so a failed search leaves its orientation alone.
        const CellBox turned = Footprint(anchor, Swapped(FootprintSize()));
        area = myCurrentRoom->GetClosetsPositionForPlaceable(turned, PlaceableType(), from);
        if (!area) {
            return false;
        }
        SetOrientation(NextOrientation());
    }
    Place(*area);
    return true;
}

bool Item::TryHangNear(Vec2 from) {
    FlipWallDeco(from.x <= myCurrentRoom->WallFlipLimit()->Position().x);
    const auto area = CanBePlaced(from)
                          ? Footprint(myCurrentRoom->CellAt(from, PlaceableType::Wall), FootprintSize())
                          : myCurrentRoom->GetClosestWallArea(itemData->ItemSize(), from);
    if (!area) {
        return false;
    }
    // The closest free area may lie on the other wall than the point, so the flip is set again
    // from the area itself.
    FlipWallDeco(myCurrentRoom->IsLeftWall(area->origin));
    Place(*area);
    return true;
}

bool Item::PlaceOnAvailableCell(bool searchCenter) {
    return myCurrentRoom &&
           TryPlaceAtNearest(searchCenter ? myCurrentRoom->RoomCenterPos() : GetNode().Position());
}

Item::Orientation Item::NextOrientation() const {
    constexpr int orientations = 4;
    return static_cast<Orientation>((static_cast<int>(currentOrientation) + 1) % orientations);
}

void Item::Rotate() {
    if (!placed || PlaceableType() == PlaceableType::Wall) {
        return;
    }
    // Its own cells must be free before the test, or the piece would block its own turn.
    // PlaceAfterMoved takes a claim again whether it turned or not.
    claim.Release();
    const CellBox turned = Footprint(anchor, Swapped(FootprintSize()));
    // A neighbour's furniture turns whether it fits or not.
    const bool turns = IsStacked()
                           ? CarriedBy()->CanTakeArea(turned)
                           : myCurrentRoom->CanTakeArea(turned, PlaceableType()) || ownerID != playerOwnerId;
    if (turns) {
        SetOrientation(NextOrientation());
    }
    ResetPlaced();
    PlaceAfterMoved(true);
}

void Item::FlipWallDeco(bool flip) {
    currentOrientation = flip ? Orientation::Back : Orientation::Front;
    ApplyMirror();
}

void Item::StorePlaceable(bool playSFX) {
    if (IsDragging() || GetNode().IsBeingDestroyed()) {
        return;
    }
    // Listeners hear of the removal while the piece still has its cells, record and load; the node
    // is destroyed last.
    onPlaceableRemoved->Raise(this);
    Deselect();
    if (stackManager) {
        stackManager->ClearStacakbles();
    }
    LeaveCells();
    LeaveRecord(true);
    if (playSFX && DecorationManager::Instance()->IsEditingModeOn()) {
        PlaySound("SFX_Item_Drop");
    }
    GetNode().Destroy();
}

} // namespace trovelle
