#include "game/rooms/items/ActivityItemPivot.hpp"

#include "engine/Describe.hpp"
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

bool ActivityItemPivot::IsCrowded() const {
    const auto piece = GetComponentInParent<PlaceableDecorationItemController>();
    if (!piece || !piece->Placed() || piece->IsStacked() || !piece->CurrentRoom()) {
        return false;
    }
    const EditableRoom& room = *piece->CurrentRoom();
    const Vec2 feet(Pivot()->Position());
    const Vec2 alongX = engine::Grid::isometricX * feetReach;
    const Vec2 alongY = engine::Grid::isometricY * feetReach;
    // An anchor on the line between two cells stands in both.
    return std::ranges::any_of(std::array{feet, feet + alongX, feet - alongX, feet + alongY, feet - alongY},
                               [&](Vec2 point) {
                                   const Vec3i cell = room.CellAt(point);
                                   return !piece->ItemArea().Contains(cell) && room.IsTaken(cell);
                               });
}

bool ActivityItemPivot::IsFront() const {
    return !backPivot || frontPivot->Parent()->Parent()->ActiveSelf();
}

Ref<Node> ActivityItemPivot::TakePivot(Ref<CharacterActivityController> character, Ref<Node> body,
                                       bool lookFurniture) {
    body->SetParent(Pivot(), engine::Keep::LocalPose);
    body->SetLocalPosition(Vec3(0));
    body->SetLocalScale(Vec3(1));
    characterPlaced = character;
    isUsed = true;
    isLocked = isLocked || lookFurniture;
    ShowBackrest();
    return Pivot();
}

void ActivityItemPivot::FreePivot() {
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
