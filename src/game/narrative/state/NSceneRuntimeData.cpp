/*
 * Reads and edits one saved record per scene, found in the "Activities" collection by a name made
 * from the scene's id. The setters go through Change, which loads the record, lets a lambda edit
 * that copy and saves the whole of it back, so nothing but the id is held between calls. The same
 * naming function serves the records and the variables declared for the authored scenes. ResetData
 * also asks the activity database and the appear dates which priorities may survive.
 */
#include "game/narrative/state/NSceneRuntimeData.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/narrative/state/NActivitiesAppearDates.hpp"

namespace trovelle {
namespace {

using Ids = NSceneRuntimeData::Ids;

constexpr const char* collectionName = "Activities";

// Scene 12 is kept as "SceneState_12". The prefix is repeated in the ReadsEvery call below, and
// the two must stay equal.
std::string VariableName(int sceneId) {
    return fmt::format("SceneState_{}", sceneId);
}

SavedRecord<NSceneRuntimeData::SavedData> RecordOf(int sceneId) {
    return SavedRecord<NSceneRuntimeData::SavedData>(VariableKey(collectionName, VariableName(sceneId)));
}

std::vector<VariableRev> DeclareSceneVariables() {
    std::vector<VariableRev> variables;
    for (const int sceneId : NActivityDatabase::AuthoredSceneIds()) {
        variables.push_back({collectionName, VariableName(sceneId), "", VariableType::Null});
    }
    return variables;
}

const DerivedVariables sceneVariables(VarOwner::ActivitySystem, DeclareSceneVariables);
// A backup is judged by every scene's record, also those of scenes not yet looked at in this run.
const bool scenesRead = SavedRecord<NSceneRuntimeData::SavedData>::ReadsEvery(collectionName, "SceneState_");

// Keeps the order of the new ids and does not look for duplicates: {7, 8} put before {3, 7} gives
// {7, 8, 3, 7}.
void Prepend(Ids& list, const Ids& ids) {
    list.insert(list.begin(), ids.begin(), ids.end());
}

// Takes out the first match for each given id and skips ids that are not there. Removing {5} from
// {5, 9, 5} leaves {9, 5}, so an activity inserted twice must be removed twice.
void RemoveOnceEach(Ids& list, const Ids& ids) {
    for (const int id : ids) {
        if (const auto found = std::ranges::find(list, id); found != list.end()) {
            list.erase(found);
        }
    }
}

} // namespace

DESCRIBE(NSceneRuntimeData::SavedData) {
    type.Field("overwrittenActivities", &SavedData::overwrittenActivities);
    type.Field("overwrittenActivitiesWithoutRandom", &SavedData::overwrittenActivitiesWithoutRandom);
    type.Field("priorityActivities", &SavedData::priorityActivities);
    type.Field("seedStepSinceLastLoad", &SavedData::seedStepSinceLastLoad);
    type.Field("usedItems", &SavedData::usedItems);
}

NSceneRuntimeData::SavedData NSceneRuntimeData::Data() const {
    return RecordOf(sceneId).Load();
}

// The edit must not call another setter of the same scene: the outer copy was loaded earlier, and
// saving it would undo the inner change.
void NSceneRuntimeData::Change(const std::function<void(SavedData&)>& edit) const {
    SavedData data = Data();
    edit(data);
    RecordOf(sceneId).Save(data);
}

void NSceneRuntimeData::SetOverwrittenActivitiesWithoutRandom(const Ids& ids) const {
    Change([&](SavedData& data) { data.overwrittenActivitiesWithoutRandom = ids; });
}

void NSceneRuntimeData::SetSeedStepSinceLastLoad(int step) const {
    Change([&](SavedData& data) { data.seedStepSinceLastLoad = step; });
}

void NSceneRuntimeData::InsertOverwrittenActivities(const Ids& ids) const {
    Change([&](SavedData& data) { Prepend(data.overwrittenActivities, ids); });
}

void NSceneRuntimeData::RemoveOverwrittenActivities(const Ids& ids) const {
    Change([&](SavedData& data) { RemoveOnceEach(data.overwrittenActivities, ids); });
}

void NSceneRuntimeData::ClearOverwrittenActivities() const {
    Change([](SavedData& data) { data.overwrittenActivities.clear(); });
}

void NSceneRuntimeData::InsertPriorityActivities(const Ids& ids) const {
    Change([&](SavedData& data) { Prepend(data.priorityActivities, ids); });
}

void NSceneRuntimeData::RemovePriorityActivities(const Ids& ids) const {
    Change([&](SavedData& data) { RemoveOnceEach(data.priorityActivities, ids); });
}

// Keeps the seed step and the used items, which ResetData clears.
void NSceneRuntimeData::ClearActivitiesData() const {
    Change([](SavedData& data) {
        data.overwrittenActivities.clear();
        data.overwrittenActivitiesWithoutRandom.clear();
        data.priorityActivities.clear();
    });
}

void NSceneRuntimeData::AddUsedItem(int itemId) const {
    Change([&](SavedData& data) { data.usedItems.push_back(itemId); });
}

void NSceneRuntimeData::ResetData(bool forceReset) const {
    Change([&](SavedData& data) {
        // An id goes when the reset is forced, when the database no longer has its activity, or
        // when its date is no longer marked. With {4, 9} and only 9 still marked, {9} is left.
        std::erase_if(data.priorityActivities, [&](int id) {
            return forceReset || !NActivityDatabase::GetActivityById(id) ||
                   !NActivitiesAppearDates::GetRecentlyChangedState(id);
        });
        // Fields not named here fall back to their defaults, so a field added to SavedData is
        // reset too unless it is listed. The new value is built in full before it replaces the old
        // one.
        data = {.priorityActivities = data.priorityActivities};
    });
}

} // namespace trovelle
