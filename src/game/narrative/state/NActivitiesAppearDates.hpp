#pragma once

#include "game/narrative/dates/NDateRange.hpp"

/// The spans of time that conversations have given activities to appear in. Every change is saved at once.
namespace trovelle::NActivitiesAppearDates {

bool IsDateSet(int activityId);
/// All time for an activity without a date.
NDateRange GetDate(int activityId);
/// Marks the date as recently changed, which may make the activity a priority of its scene.
void AddDate(int activityId, NDateRange range);
void RemoveSetDate(int activityId);
bool GetRecentlyChangedState(int activityId);
void SetRecentlyChangedState(int activityId, bool state);

} // namespace trovelle::NActivitiesAppearDates
