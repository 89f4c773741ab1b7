#pragma once

#include "game/narrative/exclusions/NNarrativeActivityExclusions.hpp"

/// Activities that count as unlocked whatever their rules say. The list lives in the preferences.
namespace trovelle::NActivityExclusionsManager {

/// A stored id that names no activity is left out.
Activities ForcedToUnlockActivities();
void AddForcedActivity(Ref<NActivityData> activity);
void RemoveForcedActivity(Ref<NActivityData> activity);
void ClearForcedActivities();

} // namespace trovelle::NActivityExclusionsManager
