/*
 * Hides one inventory item and surrounds it with decoys that share its surroundings. The item is
 * settled when the task is created and kept in the record, so that hiding it again after a resume
 * brings back the same one. Hide places the object first and then the decoys, by one of two ways:
 * at a hiding spot the shared ScatterDecoys picks the points, while in the house cells in sight of
 * the player are chosen here. Collecting the object adds progress and shows the item on a banner.
 */
#include "game/tasks/finds/NeighborTask_MissingObject.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/render/Picture.hpp"
#include "game/economy/inventory/InventoryDatabase.hpp"
#include "game/economy/inventory/InventoryItemData.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/presentation/banners/PopUpInfoDialogueController.hpp"
#include "game/presentation/hud/MainHudController.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/hiding/Decoys.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"

namespace trovelle {
namespace {

constexpr int fewestHouseDecoys = 2;
constexpr int mostHouseDecoys = 4;
constexpr int candidatesPerDecoy = 6;
constexpr int cellsBetweenDecoys = 2;

} // namespace

DESCRIBE(NeighborTask_MissingObject::MissingObjectData) {
    type.Field("RandomObjects", &MissingObjectData::RandomObjects);
    type.Field("SpotID", &MissingObjectData::SpotID);
    type.Field("MissingObject", &MissingObjectData::MissingObject);
    type.Field("SpawnPosition", &MissingObjectData::SpawnPosition);
    type.Field("decoyResourcesPath", &MissingObjectData::decoyResourcesPath);
}

DESCRIBE(NeighborTask_MissingObject, SearchTask) {
    type.Field("MissingObjectActivityID", &NeighborTask_MissingObject::MissingObjectActivityID).Required();
    type.Field("decoyTemplate", &NeighborTask_MissingObject::decoyTemplate).Required();
    type.Field("DecoyPath", &NeighborTask_MissingObject::DecoyPath);
}

int NeighborTask_MissingObject::MissingObjectData::ItemID() const {
    return engine::ParseInt(MissingObject).value_or(0);
}

void NeighborTask_MissingObject::OnCreateTask(TaskRecord task) {
    auto data = ReadValue<MissingObjectData>(*task);
    // An item given beforehand wins over the draw. With neither an item nor a list the text stays
    // empty, and ItemID gives 0.
    if (data.MissingObject.empty() && !data.RandomObjects.empty()) {
        data.MissingObject = engine::Random::Pick(data.RandomObjects);
    }
    WriteValue(*task, data);
}

void NeighborTask_MissingObject::FillFlowchart(const NeighborTrackeableTask& task,
                                               ZeltFlowchart& talk) const {
    const auto data = ReadValue<MissingObjectData>(task);
    NameItem(talk, data.ItemID());
    NamePlace(talk, data.SpotID);
}

void NeighborTask_MissingObject::Hide(const TaskRecord& task) {
    const auto object = GenerateMissingObject(task, MissingObjectActivityID);
    // Leaves before the record is touched or a decoy is made, so there are no decoys without
    // something to find.
    if (!object) {
        return;
    }
    auto data = ReadValue<MissingObjectData>(*task);
    // The saved point is offered first and the one really taken is written back, so the next Hide
    // asks for the same place.
    data.SpawnPosition = TakePoint(data.SpotID, data.SpawnPosition);
    WriteValue(*task, data);
    object->SetMissingInventoryItem(data.ItemID(), task->NeighborID, data.SpawnPosition, data.SpotID);
    object->onCollect.Add(Watch(task), [this, task] { OnCollectMissingItem(task); });
    // Must come before the decoys: indoors SpawnPosition is just the origin, and the house branch
    // below reads the place from the object's node.
    PutAway(*object, data.SpotID);

    const auto pictures = DecoySpriteLoader::LoadFromResources(
        data.decoyResourcesPath.empty() ? DecoyPath : data.decoyResourcesPath);
    if (data.SpotID == HidingSpotsManager::houseID) {
        TrySpawnDecoysHouse(task, pictures, object->GetNode().Position());
    } else {
        ScatterDecoys(task, decoyTemplate, data.SpotID, pictures);
    }
}

void NeighborTask_MissingObject::TrySpawnDecoysHouse(const TaskRecord& task, const Pictures& pictures,
                                                     Vec3 objectPosition) const {
    const auto room = DecorationManager::Instance()->CurrentRoom();
    // Without pictures there is nothing to draw from; the object is then left to lie without
    // decoys.
    if (!room || pictures.empty()) {
        return;
    }
    // The upper bound is excluded, hence the 1 added: Range(2, 5) gives 2, 3 or 4.
    const int desired = engine::Random::Range(fewestHouseDecoys, mostHouseDecoys + 1);
    // A decoy that nobody could see would mislead nobody, so they go only where they are seen.
    std::vector<Vec3i> candidates;
    // Asks for more cells than needed, since some fall away below: for 3 decoys it asks for 18.
    for (const CellBox& area : Litter::CellsInSight(*room, desired * candidatesPerDecoy)) {
        candidates.push_back(area.origin);
    }
    // Keeps the object's own cell free, so that no decoy lies on top of it.
    std::erase(candidates, room->CellAt(objectPosition));
    // Prefers cells two steps apart, and falls back on adjoining ones when the room is tight.
    // There may be fewer cells than desired, and then fewer decoys.
    for (const Vec3i cell : ScatterHouseCells(candidates, desired, cellsBetweenDecoys)) {
        const Vec3 position = MissingObjectController::MiddleOf(cell, *room);
        const auto decoy = CreateDecoy(task, decoyTemplate, position, engine::Random::Pick(pictures));
        room->SetPlaceableParent(decoy->GetNode(), PlaceableType::Floor);
    }
}

void NeighborTask_MissingObject::OnCollectMissingItem(const TaskRecord& task) {
    // Counted before the item is looked up, so an unknown id costs the player the banner but not
    // the find.
    AddProgress(task);
    const int itemID = ReadValue<MissingObjectData>(*task).ItemID();
    const auto item = InventoryDatabase::GetItemByID(itemID);
    if (!item) {
        Log::Error("[MissingObject] Inventory item not found by ID {}", itemID);
        return;
    }
    const auto banner = MirelGameManager::MainHud()->PopUpInfoDialogue();
    const auto text = Localization::GetFormat("Task_FindItemDialogue", GiverName(task),
                                              Localization::Get(item->DataName()));
    banner->ShowPopup(text, {}, {}, false, 0, false);
    banner->ShowItem(item->ID());
}

} // namespace trovelle
