/*
 * Creates, loads, removes and stores the items of a room, and rations its lamps. Loading first
 * stores what is there, then turns each record into an item, places it, and adds what is stacked
 * on it; records of a neighbour who is not ready are withheld instead. The list of records in the
 * room's layout is what the lamp count reads, so AddItem and RemoveItem have to keep it in step
 * with the items that stand in the room.
 */
#include "engine/physics/Collider.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"
#include "game/rooms/items/StackManager.hpp"
#include "game/rooms/records/RoomLayoutConfig.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/rooms/surfaces/EditableWallFloor.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tutorials/opening/MirelTutorialController.hpp"

namespace trovelle {
namespace {

using Item = PlaceableDecorationItemController;

Item::Orientation OrientationOf(const PlaceableData& data) {
    // Keeps the cast within the four orientations: a stored 5 becomes 3, and -1 becomes 0.
    return static_cast<Item::Orientation>(engine::Clamp(data.orientation, 0, 3));
}

} // namespace

std::vector<Ref<Item>> EditableRoom::PlaceablesInRoom() const {
    std::vector<Ref<Item>> items = GetComponentsInChildren<Item>(engine::Inactive::Include);
    // An item without a record has not been placed, and a stacked one is kept in the record of its
    // carrier. Inactive items are included, so the furniture of a closed room is found too.
    std::erase_if(items, [](Ref<Item> item) { return !item->DataToSave() || item->IsStacked(); });
    return items;
}

PlaceableData EditableRoom::RecordOf(const AuthoredPlaceable& authored) const {
    const Ref<Item> original = Item::TemplateOf(authored.id);
    const PlaceableType type = original ? original->PlaceableType() : PlaceableType::Floor;
    const Vec3i cell(authored.cell, 0);
    PlaceableData data;
    data.id = authored.id;
    // The record holds a point in the world rather than a cell; LoadSinglePlaceable turns it back
    // into one with CellAt. An unknown id is treated as a floor item.
    data.position = CornerOf(cell, type);
    data.orientation = authored.orientation;
    if (type == PlaceableType::Wall) {
        // On a wall the authored orientation is ignored, since the wall that the cell belongs to
        // settles which way the item faces.
        data.orientation =
            static_cast<int>(IsLeftWall(cell) ? Item::Orientation::Back : Item::Orientation::Front);
    }
    return data;
}

Ref<Item> EditableRoom::CreateItem(int itemId) {
    const Ref<Item> original = Item::TemplateOf(itemId);
    if (!original) {
        Log::Error("{} cannot hold the item {}, which does not exist", Name(), itemId);
        return nullptr;
    }
    // The copy hangs under the room but has taken no cells yet, so the caller has to place it or
    // store it.
    const Ref<Item> item = engine::Instantiate(original, GetNode());
    item->GetNode().SetName(original->ItemData()->DataName());
    item->SetCurrentRoom(this);
    return item;
}

bool EditableRoom::ShowsFurnitureOf(const std::string& ownerID) const {
    if (isWorldGrid || ownerID == playerOwnerId) {
        return true;
    }
    const auto roster = MirelGameManager::NeighborsManager();
    const auto owner = roster ? roster->GetNeighborData(ownerID) : nullptr;
    // A missing roster or an owner that it does not know counts as not ready, and the furniture
    // stays hidden.
    return owner && owner->NeighborIsReady();
}

void EditableRoom::LoadPlaceables(const std::vector<PlaceableData>& records, const std::string& ownerID,
                                  AceptableMask aceptable, bool closeCompact) {
    furnitureLoaded = false;
    // Comes before the new records are read, so that the old items have given up their cells when
    // CanBePlaced asks about them.
    StoreEverything();
    const bool isPlayers = ownerID == playerOwnerId;
    const bool shows = ShowsFurnitureOf(ownerID);
    // Keeps the records of a room that is not shown, which would otherwise have no trace in it.
    // Showing the room empties the list.
    LayoutConfig()->withheld = shows ? std::vector<PlaceableData>() : records;
    if (shows) {
        for (const PlaceableData& record : records) {
            LoadSinglePlaceable(record, ownerID, aceptable, !isPlayers && !closeCompact);
        }
    }
    // Town plots and the player's own rooms keep their look. A neighbour's room opens when its
    // furniture shows, closes when it does not and closeCompact is set, and is otherwise left as
    // it was.
    if (!isWorldGrid && !isPlayers && (shows || closeCompact)) {
        ToggleOpenSet(shows, false);
    }
    furnitureLoaded = true;
}

Ref<Item> EditableRoom::LoadSinglePlaceable(const PlaceableData& data, const std::string& ownerID,
                                            AceptableMask aceptable, bool animate) {
    const Ref<Item> item = CreateItem(data.id);
    if (!item) {
        return nullptr;
    }
    // The item has to be turned before the check and the placing below, as both depend on the way
    // it lies.
    if (item->PlaceableType() == PlaceableType::Wall) {
        item->FlipWallDeco(data.orientation != 0);
    } else {
        item->SetOrientation(OrientationOf(data));
    }
    const bool isPlayers = ownerID == playerOwnerId;
    // Only the player's records are checked against the room; a neighbour's item is placed without
    // asking. A refused item is stored, so the player does not lose it.
    if (isPlayers && !item->CanBePlaced(data.position)) {
        item->StorePlaceable(true);
        return nullptr;
    }
    item->Place(Footprint(CellAt(data.position, item->PlaceableType()), item->ItemArea().size));
    // In the player's rooms the stacked items wait until the tutorial's blocks are finished; a
    // neighbour's are always loaded.
    if (!isPlayers || MirelTutorialController::AllBlocksFinished()) {
        LoadStackableChildren(data, *item);
    }
    // Runs after the stacked items were added, so that they get the mask and the collider setting
    // as well.
    for (const auto each : item->GetComponentsInChildren<Item>(engine::Inactive::Include)) {
        each->InitInteractionMask(aceptable);
        each->Collider()->SetEnabled(isPlayers);
    }
    if (animate) {
        item->GrowIn();
    }
    return item;
}

void EditableRoom::LoadStackableChildren(const PlaceableData& data, Item& carrier) {
    const auto surface = carrier.StackManager();
    for (const PlaceableData& record : data.stackedPlaceables) {
        const Ref<Item> item = CreateItem(record.id);
        if (!item) {
            continue;
        }
        item->SetOrientation(OrientationOf(record));
        const Vec3i cell(record.stackedPosition, 0);
        // The cell counts on the carrier's own surface, not on the room's grid. If the carrier has
        // no surface, or the place does not fit, the item is stored rather than dropped.
        if (surface && item->IsStackable() && surface->CanTakeArea(Footprint(cell, item->ItemArea().size))) {
            item->StackPlace(surface, cell);
        } else {
            item->StorePlaceable(false);
        }
    }
}

void EditableRoom::AddItem(std::shared_ptr<PlaceableData> data, Ref<DecorationItemData> item) {
    LayoutConfig()->placeablesInRoom.push_back(std::move(data));
    OnItemPlaced->Raise(item);
}

void EditableRoom::RemoveItem(const std::shared_ptr<PlaceableData>& data, Ref<DecorationItemData> item,
                              bool notify) {
    // Compares pointers, not contents, so of two records that look alike only the one passed goes.
    std::erase(LayoutConfig()->placeablesInRoom, data);
    if (notify && item) {
        // Has to follow the erase, or a lamp just removed would still count against the limit.
        RelightOneLamp();
        OnItemRemoved->Raise(item);
        onRoomItemRemoved.Raise(item);
    }
}

void EditableRoom::UpdateOwner(AceptableMask mask, const std::string& ownerID) {
    for (const auto item : GetComponentsInChildren<Item>(engine::Inactive::Include)) {
        item->SetOwner(ownerID);
        item->InitInteractionMask(mask);
    }
}

void EditableRoom::StoreEverything() {
    // The loop runs over a list of its own, so items may leave the room while it goes on.
    for (const auto item : PlaceablesInRoom()) {
        item->StorePlaceable(false);
    }
}

void EditableRoom::CleanRoom() {
    StoreEverything();
    LayoutConfig()->ResetRoom();
    for (const auto surface : Surfaces()) {
        surface->ShowDefault();
    }
    // Comes last, so that what is saved has neither items nor chosen materials.
    LayoutConfig()->SavePlaceables();
}

void EditableRoom::PurgeAllFloors() {
    for (const auto item : PlaceablesInRoom()) {
        if (item->StackManager()) {
            item->StackManager()->ClearStacakbles();
        }
    }
}

bool EditableRoom::CanUseLighting(const PlaceableData* pleaceableData, int priority) {
    int lightsOn = 0;
    std::shared_ptr<PlaceableData> weakest;
    for (const auto& record : LayoutConfig()->PlaceablesInRoom()) {
        // The asking lamp is left out, so that one already lit does not compete with itself.
        if (record->hasLighting && !record->lightDisable && record.get() != pleaceableData) {
            ++lightsOn;
            if (!weakest || record->lightingPriority < weakest->lightingPriority) {
                weakest = record;
            }
        }
    }
    if (lightsOn < limitLighting) {
        Log::Info("CAN USE LIGHTING: {}", weakest ? weakest->id : 0);
        return true;
    }
    // With a limit of 8, eight other lamps lit and a weakest priority of 2, a lamp of 3 puts that
    // one out and may shine, while another of 2 is refused. The asking lamp is not lit here; that
    // is left to the caller.
    if (!weakest || weakest->lightingPriority >= priority) {
        Log::Info("CANOT USE LIGHTING {}", pleaceableData ? pleaceableData->id : 0);
        return false;
    }
    Log::Info("CAN USE LIGHTING DIABLING: {}", weakest->id);
    for (const auto item : PlaceablesInRoom()) {
        if (item->DataToSave() == weakest) {
            item->SetLit(false);
        }
    }
    return true;
}

void EditableRoom::RelightOneLamp() {
    for (const auto item : PlaceablesInRoom()) {
        if (item->Lighting() && !item->IsLit()) {
            item->SetLit(CanUseLighting(item->DataToSave().get(), item->LightingPriority()));
            // Stops after the first dark lamp whatever the answer was, since one removal frees at
            // most one place.
            return;
        }
    }
}

} // namespace trovelle
