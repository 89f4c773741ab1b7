/*
 * Keeps a list of force-unlocked activities as JSON under one preference key. Nothing is cached:
 * adding and removing both read the list, change it in memory and write it back whole. Only ids
 * are saved, so the database must be able to resolve them when the list is read.
 */
#include "game/narrative/exclusions/NActivityExclusionsManager.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SavedPreference.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"

namespace trovelle::NActivityExclusionsManager {
namespace {

constexpr std::string_view preferenceKey = "NActivityExclusionsStoredData";

struct StoredActivityExclusionsData {
    int activityID = 0;

    DESCRIBED(StoredActivityExclusionsData);
};

struct StoredData {
    std::vector<StoredActivityExclusionsData> exclusions;

    DESCRIBED(StoredData);
};

DESCRIBE(StoredActivityExclusionsData) {
    type.Field("activityID", &StoredActivityExclusionsData::activityID);
}

DESCRIBE(StoredData) {
    type.Field("exclusions", &StoredData::exclusions);
}

// Replaces the whole stored list. Each entry is dereferenced for its id, so none may be null.
void Store(const Activities& forced) {
    StoredData stored;
    for (const auto& activity : forced) {
        stored.exclusions.push_back({activity->Id()});
    }
    engine::Preferences::SetString(preferenceKey, engine::ToJson(stored));
}

} // namespace

Activities ForcedToUnlockActivities() {
    const auto stored = ReadSavedPreference<StoredData>(preferenceKey).value_or(StoredData());
    Activities forced;
    for (const auto& entry : stored.exclusions) {
        // Add and Remove write back what this returns, so an id dropped here also vanishes from
        // the preferences at their next call.
        if (const auto activity = NActivityDatabase::GetActivityById(entry.activityID)) {
            forced.push_back(activity);
        }
    }
    return forced;
}

// Duplicates are kept: adding an activity twice stores its id twice.
void AddForcedActivity(Ref<NActivityData> activity) {
    Activities forced = ForcedToUnlockActivities();
    forced.push_back(activity);
    Store(forced);
}

void RemoveForcedActivity(Ref<NActivityData> activity) {
    Activities forced = ForcedToUnlockActivities();
    // Erases one entry at most, so an activity added twice stays forced until it is removed twice.
    if (const auto first = std::ranges::find(forced, activity); first != forced.end()) {
        forced.erase(first);
    }
    Store(forced);
}

void ClearForcedActivities() {
    Store({});
}

} // namespace trovelle::NActivityExclusionsManager
