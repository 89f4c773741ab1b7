/*
 * Answers questions about a decoration's state and hands its owner, access mask and zone on to its
 * activity pivots. Orientation decides the mirroring, and mirroring decides the footprint that the
 * item measures by. The lock test joins the edit mode's room limit, the pivots and the mask;
 * selecting and picking up both depend on it.
 */
#include "game/rooms/items/PlaceableDecorationItemController.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Light.hpp"
#include "engine/render/SortingGroup.hpp"
#include "game/neighbours/spots/DecorationsActivityPlacer.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/catalogue/DecorationItemsDatabase.hpp"
#include "game/rooms/items/ActivityItemPivot.hpp"
#include "game/rooms/items/FurnitureCanvas.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/items/StackableObject.hpp"
#include "game/rooms/room/EditableRoom.hpp"

namespace trovelle {

using Item = PlaceableDecorationItemController;

DESCRIBE(PlaceableDecorationItemController, Component) {
    type.Field("itemData", &Item::itemData).Required();
    type.Field("viewsContainer", &Item::viewsContainer).Required();
    type.Field("frontContainer", &Item::frontContainer).Required();
    type.Field("backContainer", &Item::backContainer);
    type.Field("col", &Item::col).Required();
    type.Field("selectionCanvas", &Item::selectionCanvas).Required();
    type.Field("stackManager", &Item::stackManager);
    type.Field("pivots", &Item::pivots);
    type.Field("lighting", &Item::lighting);
    type.Field("priority", &Item::priority);
    type.Field("stackableObject", &Item::stackableObject);
    type.Field("timeRequiered", &Item::timeRequiered);
}

Ref<Item> Item::TemplateOf(int itemId) {
    const auto data = DecorationItemsDatabase::GetItemByID(itemId).As<PlaceableDecorationItemData>();
    // An id of another kind of decoration fails the cast and gives an empty result, without a
    // load.
    return data ? engine::Assets::Load<Item>(data->ItemControllerKeyName()) : nullptr;
}

void Item::Awake() {
    DecorationManager::Instance()->SwitchEditMode.Add(this, &Item::SwitchEditMode);
}

PlaceableType Item::PlaceableType() const {
    return itemData->PlaceableType();
}

Ref<StackManager> Item::CarriedBy() const {
    return stackableObject ? stackableObject->Surface() : nullptr;
}

bool Item::IsRotated() const {
    return currentOrientation == Orientation::Left || currentOrientation == Orientation::Right;
}

bool Item::IsMirrored() const {
    // Floor items are mirrored when turned to Left or Right, wall items only when Back.
    return PlaceableType() == PlaceableType::Wall ? currentOrientation == Orientation::Back : IsRotated();
}

Vec2i Item::FootprintSize() const {
    // A 3 by 1 item takes 1 by 3 cells while mirrored.
    return IsMirrored() ? Swapped(itemData->ItemSize()) : itemData->ItemSize();
}

bool Item::IsLocked() const {
    const auto manager = DecorationManager::Instance();
    // While editing is confined to one room, whatever belongs to another is locked, whoever owns
    // it.
    if (manager->IsEditLockedRoom() && myCurrentRoom != manager->LockedEditableRoom()) {
        return true;
    }
    // One locked pivot locks the whole piece. A Public mask locks it even for its owner, an Owner
    // mask only for others.
    return std::ranges::any_of(pivots, [](auto pivot) { return pivot->IsLocked(); }) ||
           aceptableMask == AceptableMask::Public ||
           (aceptableMask == AceptableMask::Owner && ownerID != playerOwnerId);
}

void Item::SetOwner(const std::string& id) {
    ownerID = id;
    for (const auto pivot : pivots) {
        pivot->ownerID = id;
        // Pivots are identified by the item's data name, so two pieces of the same kind share an
        // identifier.
        pivot->identifier = itemData->DataName();
    }
}

void Item::InitInteractionMask(AceptableMask mask) {
    aceptableMask = mask;
    for (const auto pivot : pivots) {
        pivot->aceptableMask = mask;
    }
    if (const auto placer = GetComponent<DecorationsActivityPlacer>()) {
        // The placer has to know the mask before its Init runs.
        placer->SetAceptableMask(mask);
        placer->Init();
    }
}

void Item::SetZoneType(ActivityZoneType zone) {
    for (const auto pivot : pivots) {
        pivot->zoneType = zone;
    }
}

bool Item::IsLit() const {
    // This reads the light node's own switch, so a hidden parent does not make the item count as
    // unlit.
    return lighting && lighting->GetNode().ActiveSelf();
}

void Item::SetLit(bool on) {
    // Callers must make sure that there is a light, which Lighting() tells.
    lighting->SetActive(on);
    if (dataToSave) {
        // The record keeps the opposite sense: switching on stores false. Without a record only
        // the node changes.
        dataToSave->lightDisable = !on;
    }
}

} // namespace trovelle
