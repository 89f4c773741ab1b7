#include "game/rooms/items/ActivityItemPivot.hpp"

#include "engine/Describe.hpp"
#include "game/rooms/items/PlaceableDecorationItemPivotData.hpp"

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
