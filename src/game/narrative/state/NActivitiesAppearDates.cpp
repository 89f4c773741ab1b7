/*
 * Saves a date range for each activity id, with a mark that says whether it was set recently.
 * Every call loads the record afresh and those that change it save it whole, so nothing is held
 * between calls. AddDate also passes the activity to its scene as a priority if its rules ask for
 * that.
 */
#include "game/narrative/state/NActivitiesAppearDates.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"

namespace trovelle::NActivitiesAppearDates {
namespace {

struct AppearDate {
    int activityId = 0;
    std::string dateRange;
    bool recentlySet = false;

    DESCRIBED(AppearDate);
};

struct DataParser {
    // The pointer leads into members, so it is valid only until that vector changes or goes.
    AppearDate* Find(int activityId) {
        const auto found = std::ranges::find(members, activityId, &AppearDate::activityId);
        return found == members.end() ? nullptr : &*found;
    }

    std::vector<AppearDate> members;

    DESCRIBED(DataParser);
};

DESCRIBE(AppearDate) {
    type.Field("activityId", &AppearDate::activityId);
    type.Field("dateRange", &AppearDate::dateRange);
    type.Field("recentlySet", &AppearDate::recentlySet);
}

DESCRIBE(DataParser) {
    type.Field("members", &DataParser::members);
}

const SavedRecord<DataParser> saved("Activities:ActivitiesAppearDates");

} // namespace

bool IsDateSet(int activityId) {
    return saved.Load().Find(activityId) != nullptr;
}

NDateRange GetDate(int activityId) {
    // Kept in a local because the pointer from Find is still read after the search.
    DataParser dates = saved.Load();
    const AppearDate* date = dates.Find(activityId);
    return date ? NDateRange::FromString(date->dateRange) : NDateRange::Default();
}

// Overwrites the range of a known id or appends a new entry. The mark is set either way, even if
// the range is the same as before.
void AddDate(int activityId, NDateRange range) {
    DataParser dates = saved.Load();
    AppearDate* known = dates.Find(activityId);
    (known ? *known : dates.members.emplace_back()) = {activityId, range.ToString(), true};
    saved.Save(dates);

    const auto activity = NActivityDatabase::GetActivityById(activityId);
    // An id without an activity in the catalogue keeps its date, but gets no priority.
    if (activity && activity->ExclusionDependencies().prioritizeWhenAppearDateChange) {
        activity->Scene()->RuntimeData().InsertPriorityActivities({activityId});
    }
}

void RemoveSetDate(int activityId) {
    DataParser dates = saved.Load();
    // The mark goes with the entry, so GetRecentlyChangedState gives false afterwards.
    std::erase_if(dates.members, [&](const AppearDate& date) { return date.activityId == activityId; });
    saved.Save(dates);
}

bool GetRecentlyChangedState(int activityId) {
    DataParser dates = saved.Load();
    const AppearDate* date = dates.Find(activityId);
    return date && date->recentlySet;
}

void SetRecentlyChangedState(int activityId, bool state) {
    DataParser dates = saved.Load();
    // An id without a date is ignored, and the record is saved only if the mark really changes.
    if (AppearDate* date = dates.Find(activityId); date && date->recentlySet != state) {
        date->recentlySet = state;
        saved.Save(dates);
    }
}

} // namespace trovelle::NActivitiesAppearDates
