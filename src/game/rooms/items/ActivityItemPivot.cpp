/*
 * Decides whether a spot can be taken, and hangs a character from it. Which anchor is in use
 * follows from the view that is shown, and both the tests of the floor and TakePivot go through
 * it. TakePivot does not ask whether the spot is free, which is for CanTakePivot to say
 * beforehand; FreePivot ends the use.
 */
#include "game/rooms/items/ActivityItemPivot.hpp"

#include "engine/Describe.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

DESCRIBE(ActivityItemPivot, Component) {
    type.Field("aceptableMask", &ActivityItemPivot::aceptableMask);
    type.Field("ownerID", &ActivityItemPivot::ownerID);
    type.Field("zoneType", &ActivityItemPivot::zoneType);
    type.Field("identifier", &ActivityItemPivot::identifier);
    type.Field("pivotData", &ActivityItemPivot::pivotData);
    type.Field("frontOrientation", &ActivityItemPivot::frontOrientation);
    type.Field("backOrientation", &ActivityItemPivot::backOrientation);
    type.Field("frontPivot", &ActivityItemPivot::frontPivot).Required();
    type.Field("backPivot", &ActivityItemPivot::backPivot);
    type.Field("backrest", &ActivityItemPivot::backrest);
}

namespace {

/// How far the feet of one who stands reach from the anchor, in cells along either axis of the floor.
constexpr float feetReach = 0.4f;

} // namespace

std::array<Vec2, 5> ActivityItemPivot::FeetPoints() const {
    const Vec2 feet(Pivot()->Position());
    // From the middle of a cell, 0.4 stops short of the edge at 0.5, so the five points share one
    // cell; an anchor nearer to an edge reaches into the neighbour.
    const Vec2 alongX = engine::Grid::isometricX * feetReach;
    const Vec2 alongY = engine::Grid::isometricY * feetReach;
    // An anchor on the line between two cells stands in both.
    return {feet, feet + alongX, feet - alongX, feet + alongY, feet - alongY};
}

bool ActivityItemPivot::IsCrowded() const {
    const auto piece = GetComponentInParent<PlaceableDecorationItemController>();
    if (!piece) {
        return IsOnTakenFloor();
    }
    if (!piece->Placed() || piece->IsStacked() || !piece->CurrentRoom()) {
        return false;
    }
    const EditableRoom& room = *piece->CurrentRoom();
    return std::ranges::any_of(FeetPoints(), [&](Vec2 point) {
        const Vec3i cell = room.CellAt(point);
        // The piece's own cells are left out, or a seat would be crowded by the furniture it
        // belongs to.
        return !piece->ItemArea().Contains(cell) && room.IsTaken(cell);
    });
}

// A spot of the zone's own may lie on the floor of a room, where the player is free to put a sofa.
bool ActivityItemPivot::IsOnTakenFloor() const {
    const auto decorations = DecorationManager::Instance();
    if (!decorations) {
        return false;
    }
    return std::ranges::any_of(decorations->AllRooms(), [&](const Ref<EditableRoom>& room) {
        return room && room->FurnitureLoaded() && std::ranges::any_of(FeetPoints(), [&](Vec2 point) {
                   return room->IsTaken(room->CellAt(point));
               });
    });
}

bool ActivityItemPivot::IsFront() const {
    // With a back anchor, the front view is the node two above frontPivot, which must hang that
    // deep; without one the parents are not looked at.
    return !backPivot || frontPivot->Parent()->Parent()->ActiveSelf();
}

Ref<Node> ActivityItemPivot::TakePivot(Ref<CharacterActivityController> character, Ref<Node> body,
                                       bool lookFurniture) {
    body->SetParent(Pivot(), engine::Keep::LocalPose);
    body->SetLocalPosition(Vec3(0));
    body->SetLocalScale(Vec3(1));
    characterPlaced = character;
    isUsed = true;
    // A spot once locked stays so until FreePivot, even if a later call passes false.
    isLocked = isLocked || lookFurniture;
    ShowBackrest();
    return Pivot();
}

void ActivityItemPivot::FreePivot() {
    // characterPlaced is kept, so it still tells who was here last, and the body is not detached
    // here.
    isUsed = false;
    isLocked = false;
    ShowBackrest();
}

void ActivityItemPivot::ShowBackrest() {
    if (backrest) {
        backrest->SetActive(isUsed);
    }
}

} // namespace trovelle
