/*
 * Ties a room to the engine and to the DecorationManager. The description names the fields to be
 * filled in and three methods; Awake then files the room under either the town or the house, and
 * OnDestroy takes it out of both. The small lookups at the end answer whether the room is open and
 * fetch its limit and layout components from the room itself.
 */
#include "game/rooms/room/EditableRoom.hpp"

#include "engine/Describe.hpp"
#include "engine/animation/Animator.hpp"
#include "engine/render/Tilemap.hpp"
#include "game/house/places/RoomEditLimits.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationInventoryData.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"

namespace trovelle {

DESCRIBE(EditableRoom, Component) {
    // The strings are names of their own and need not match the members, as "CloseSet" for
    // closeSet. Fields without Required may stay empty, so code that uses temporalTilemap or the
    // compact's parts tests them first.
    type.Field("isWorldGrid", &EditableRoom::isWorldGrid);
    type.Field("isUnlocked", &EditableRoom::isUnlocked);
    type.Field("zoneType", &EditableRoom::zoneType);
    type.Field("setInventoryData", &EditableRoom::setInventoryData);
    type.Field("grid", &EditableRoom::grid).Required();
    type.Field("mainTilemap", &EditableRoom::mainTilemap).Required();
    type.Field("wallTilemap", &EditableRoom::wallTilemap).Required();
    type.Field("leftwall", &EditableRoom::leftwall).Required();
    type.Field("selectionTilemap", &EditableRoom::selectionTilemap).Required();
    type.Field("referenceTileMap", &EditableRoom::referenceTileMap).Required();
    type.Field("temporalTilemap", &EditableRoom::temporalTilemap);
    type.Field("tutorialmaps", &EditableRoom::tutorialmaps);
    type.Field("minGridLimit", &EditableRoom::minGridLimit).Required();
    type.Field("maxGridLimit", &EditableRoom::maxGridLimit).Required();
    type.Field("centerRoom", &EditableRoom::centerRoom).Required();
    type.Field("colliders", &EditableRoom::colliders).Required();
    type.Field("limitLighting", &EditableRoom::limitLighting);
    type.Field("CloseSet", &EditableRoom::closeSet);
    type.Field("OpenSet", &EditableRoom::openSet);
    type.Field("compactAnim", &EditableRoom::compactAnim);
    type.Method("CleanRoom", &EditableRoom::CleanRoom);
    type.Method("ClosedTap", &EditableRoom::ClosedTap);
    type.Method("SetCompactReadyOpen", &EditableRoom::SetCompactReadyOpen);
}

void EditableRoom::Awake() {
    if (isWorldGrid) {
        DecorationManager::Instance()->AddRoomInWorld(this);
    } else {
        DecorationManager::Instance()->AddRoomToHouse(this);
    }
}

void EditableRoom::OnDestroy() {
    // The manager may already be gone when a room is destroyed, which Awake does not expect.
    if (const auto manager = DecorationManager::Instance()) {
        manager->RemoveRoomFromHouse(this);
        manager->RemoveRoomInWorld(this);
    }
}

bool EditableRoom::IsUnlocked() const {
    // Either is enough: with the flag off, owning one of the set opens the room, and an amount of
    // 0 keeps it shut. Without a set the flag alone decides.
    return isUnlocked || (setInventoryData && setInventoryData->GetAmount() > 0);
}

Ref<RoomEditLimits> EditableRoom::RoomLimits() const {
    return GetComponent<RoomEditLimits>();
}

Ref<RoomLayoutConfig> EditableRoom::LayoutConfig() const {
    return GetComponent<RoomLayoutConfig>();
}

} // namespace trovelle
