#pragma once

#include "game/Common.hpp"

namespace trovelle {

/// What is saved of one scene's selection. It keeps nothing itself, so it is right after a restore too.
class NSceneRuntimeData {
public:
    using Ids = std::vector<int>;

    struct SavedData {
        /// Forced into the scene's next selections, newest first.
        Ids overwrittenActivities;
        /// Added to the running scene, and merged in when it is entered again.
        Ids overwrittenActivitiesWithoutRandom;
        /// Forced for as long as their appear date counts as recently changed.
        Ids priorityActivities;
        int seedStepSinceLastLoad = 0;
        /// The items of which the scene has used up its one unit.
        Ids usedItems;

        DESCRIBED(SavedData);
    };

    explicit NSceneRuntimeData(int sceneId) : sceneId(sceneId) {}

    SavedData Data() const;
    void SetOverwrittenActivitiesWithoutRandom(const Ids& ids) const;
    void SetSeedStepSinceLastLoad(int step) const;
    void InsertOverwrittenActivities(const Ids& ids) const;
    void RemoveOverwrittenActivities(const Ids& ids) const;
    void ClearOverwrittenActivities() const;
    void InsertPriorityActivities(const Ids& ids) const;
    void RemovePriorityActivities(const Ids& ids) const;
    void ClearActivitiesData() const;
    void AddUsedItem(int itemId) const;
    /// Unless forced, priority activities whose appear date is still marked stay.
    void ResetData(bool forceReset) const;

private:
    void Change(const std::function<void(SavedData&)>& edit) const;

    int sceneId;
};

} // namespace trovelle
