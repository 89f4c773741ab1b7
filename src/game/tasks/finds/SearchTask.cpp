/*
 * Holds the common course of all searches and the tools with which they put things into the world.
 * Accepting or resuming an unfinished task calls the subclass's Hide, which generates an object,
 * takes a point for it and puts it away, adding decoys where it wants them. Whatever is generated
 * here is tied to the end of the task's Watch, so it withdraws with the task and has to be made
 * anew on each resume. The house is treated apart throughout: it has no points to take, and things
 * are placed on floor cells of the current room.
 */
#include "game/tasks/finds/SearchTask.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Instantiate.hpp"
#include "game/dialogue/ZeltFlowchart.hpp"
#include "game/narrative/controllers/NActivityController.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/neighbours/roster/PetData.hpp"
#include "game/neighbours/spots/ActivitiesLoader.hpp"
#include "game/pickups/litter/Litter.hpp"
#include "game/rooms/DecorationManager.hpp"
#include "game/rooms/room/EditableRoom.hpp"
#include "game/shell/localization/Localization.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/tasks/NeighborTaskManager.hpp"
#include "game/tasks/hiding/Decoys.hpp"
#include "game/tasks/hiding/HidingSpotsManager.hpp"
#include "game/tasks/hiding/MissingObjectController.hpp"

namespace trovelle {

DESCRIBE(SearchTask, NeighborTaskBase) {}

void SearchTask::OnAcceptTask(TaskRecord task) {
    if (!task->HasReachedGoal()) {
        Hide(task);
    }
}

void SearchTask::OnResumeTask(TaskRecord task) {
    if (task->IsAccepted() && !task->HasReachedGoal()) {
        Hide(task);
        // Hide may have written new points into the record, and they are saved here so that the
        // next resume finds them.
        MirelGameManager::NeighborTaskManager()->SaveProgress();
    }
}

Ref<MissingObjectController> SearchTask::GenerateMissingObject(const TaskRecord& task, int activityID) {
    const auto activity = ActivitiesLoader::GenerateActivityByID(activityID);
    // One check covers both failures, an unknown activity and one without the component. Callers
    // have to deal with the empty result.
    const auto object = activity ? activity->GetComponent<MissingObjectController>() : nullptr;
    if (!object) {
        Log::Error("Failed to generate activty by id {}", activityID);
        return nullptr;
    }
    // Subclasses therefore need not clean up the object themselves.
    Watch(task)->onEnd.Add(object, &MissingObjectController::Withdraw);
    return object;
}

Vec3 SearchTask::TakePoint(const std::string& spotID, Vec3 saved) {
    const bool isIndoors = spotID == HidingSpotsManager::houseID;
    // For the house the saved point is ignored, as PutAway chooses a floor cell there.
    return isIndoors ? Vec3(0) : HidingSpotsManager::Instance()->RetakePoint(spotID, saved);
}

void SearchTask::PutAway(MissingObjectController& object, const std::string& spotID) {
    if (spotID != HidingSpotsManager::houseID) {
        object.GetNode().SetParent(HidingSpotsManager::Instance()->GetPivotSpotByID(spotID));
    } else if (const auto room = DecorationManager::Instance()->CurrentRoom()) {
        object.PlaceObject(RandomFloorCells(*room, 1).at(0), *room);
    }
}

// What is lost indoors lies first where the player sees it whole, as litter does.
std::vector<Vec3i> SearchTask::RandomFloorCells(const EditableRoom& room, int count) {
    std::vector<Vec3i> cells;
    for (const CellBox& area : Litter::ScatterCells(room, count)) {
        cells.push_back(area.origin);
    }
    return cells;
}

std::vector<Vec3i> SearchTask::ScatterHouseCells(const std::vector<Vec3i>& candidates, int desired,
                                                 int distance) {
    std::vector<Vec3i> cells;
    // Two passes over the same candidates, the second less strict. For (0,0), (1,0), (2,0) with 3
    // desired and distance 2, the first pass takes (0,0) and (2,0), and the second adds (1,0).
    for (const int least : {distance, 1}) {
        for (const Vec3i candidate : candidates) {
            const auto isApart = [&](Vec3i cell) {
                // Steps are counted along x and y, without diagonals. As at least 1 is asked for
                // in either pass, a cell already taken or listed twice is not taken again.
                return std::abs(cell.x - candidate.x) + std::abs(cell.y - candidate.y) >= least;
            };
            if (std::ssize(cells) < desired && std::ranges::all_of(cells, isApart)) {
                cells.push_back(candidate);
            }
        }
    }
    return cells;
}

Ref<DecoyNormal> SearchTask::CreateDecoy(const TaskRecord& task, Ref<DecoyNormal> original, Vec3 position,
                                         Ref<engine::Picture> picture) {
    const auto decoy = engine::Instantiate(original, ActivitiesLoader::Root(), position);
    decoy->InitSpriteDecoy(picture);
    // Ties the decoy to the task as GenerateMissingObject does the object, so both go together.
    Watch(task)->onEnd.Add(decoy, &DecoyNormal::Withdraw);
    return decoy;
}

std::vector<Ref<DecoyNormal>> SearchTask::ScatterDecoys(const TaskRecord& task, Ref<DecoyNormal> original,
                                                        const std::string& spotID,
                                                        const std::vector<Ref<engine::Picture>>& pictures) {
    std::vector<Ref<DecoyNormal>> decoys;
    for (const auto picture : pictures) {
        // A decoy that nobody could see would mislead nobody, so those that find no place in sight are left
        // out; and they leave a few such places to what other favours hide there.
        constexpr int keptForFinds = 3;
        // Asked anew for each picture, as the decoys use up points. If 5 are in sight and each
        // decoy takes one, two are placed and the loop stops at 3, however many pictures are left.
        if (HidingSpotsManager::Instance()->PointsInSight(spotID) <= keptForFinds) {
            break;
        }
        const Vec3 point = HidingSpotsManager::Instance()->GetRandomPointByID(spotID, true);
        decoys.push_back(CreateDecoy(task, original, point, picture));
        // Records the point with the decoy that stands on it, under the spot it belongs to.
        decoys.back()->HoldPoint(spotID, point);
    }
    return decoys;
}

std::string SearchTask::GiverName(const TaskRecord& task) {
    return MirelGameManager::NeighborsManager()->GetNeighborData(task->NeighborID)->CharacterName();
}

void SearchTask::NamePlace(ZeltFlowchart& talk, const std::string& spotID) {
    talk.SetStringVariable("Where", Localization::Get("HidingSpot_" + spotID));
}

void SearchTask::NamePet(ZeltFlowchart& talk, int petID) {
    talk.SetIntegerVariable("ItemID", petID);
    // For an unknown pet "NameVar" keeps its former value, though "ItemID" is set.
    if (const auto pet = MirelGameManager::NeighborsManager()->GetPetByID(std::to_string(petID))) {
        talk.SetStringVariable("NameVar", pet->PetName());
    }
}

} // namespace trovelle
