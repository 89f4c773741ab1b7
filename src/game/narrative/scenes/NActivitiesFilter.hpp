#pragma once

#include <map>

#include "game/narrative/catalogue/NSceneData.hpp"

namespace trovelle {

/// One run of the choice of a scene's activities. Its draws come from the block "Activities", so that
/// replaying the block gives the same choice again.
class NActivitiesFilter {
public:
    NESTED_ENUM(FilterType, Unlocked, Tutorial, PrioritizedByDate, ShowProbability, CharacterGroupType,
                Shuffle, SameCharacters, Showable, RequiredCharacters, FullResult);

    /// What one step kept and took out.
    struct FilteredActivitiesResult {
        Activities candidates;
        Activities removed;
    };

    /// The last run of a step, for inspection; null if it never ran.
    static const FilteredActivitiesResult* GetFilterResult(FilterType step);

    NActivitiesFilter(Ref<NSceneData> scene, std::vector<int> overwrittenIds, bool checkUnlockedItems);

    /// The activities to spawn when the scene loads, in order.
    Activities AutomaticFilter(bool onlyLoadOverwrittenActivities);
    /// Puts the forced activities among those that are there already, without any draw.
    FilteredActivitiesResult Filter(const Activities& present);

private:
    void Force(Ref<NActivityData> activity);
    std::optional<Activities> FilterCandidatesByTutorialActivities();
    void FilterCandidatesByPrioritizedActivitiesFromDate();
    void FilterCandidatesByShowProbability();
    void FilterCandidatesByCharacterGroupType();
    void ShuffleCandidates();
    void FilterCandidatesBySameCharacters();
    void FilterCandidatesByShowableCandidates();
    void VerifyRequiredCharacters();

    /// Moves these from the candidates to the removed ones, and records the step.
    void TakeOut(FilterType step, const Activities& out = {});
    FilteredActivitiesResult Finish();

    Ref<NSceneData> sceneData;
    std::vector<int> overwrittenActivitiesIds;
    Activities overwrittenActivities;
    Activities candidates;
    Activities removed;
    /// Single-character activities that can stand in for a character who must be present.
    Activities backupCharacterActivities;
};

} // namespace trovelle
