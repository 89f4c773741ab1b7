/*
 * Keeps one saved record, an activity's id and an end flag, and works out the rest from that
 * activity's appear dates and the game's clock. Overwrite sets the dates and starts the record,
 * EndOverwrite raises the flag, and ActivityData gives no activity once the flag is up and the
 * time has passed.
 */
#include "game/narrative/state/OverwrittenWaitActivity.hpp"

#include "engine/Describe.hpp"
#include "game/core/save/SavedRecord.hpp"
#include "game/narrative/catalogue/NActivityDatabase.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle::OverwrittenWaitActivity {
namespace {

struct WaitData {
    int id = 0;
    bool end = false;

    DESCRIBED(WaitData);
};

DESCRIBE(WaitData) {
    type.Field("id", &WaitData::id);
    type.Field("end", &WaitData::end);
}

const SavedRecord<WaitData> saved("Activities:OverwrittenWaitActivity");

// Never negative: an end already past gives zero, as does an activity without a date.
engine::TimeSpan TimeLeftOf(const NActivityData& activity) {
    const auto& rules = activity.ExclusionDependencies();
    if (!rules.AppearDateSet()) {
        return engine::TimeSpan::Zero();
    }
    return std::max(rules.AppearDateRange().EndDate() - NTimeManager::CurrentTime(),
                    engine::TimeSpan::Zero());
}

} // namespace

Ref<NActivityData> ActivityData() {
    const auto data = saved.TryLoad();
    const auto activity = data ? NActivityDatabase::GetActivityById(data->id) : nullptr;
    // Both are needed. Without the flag the activity stays even after its time, and with the flag
    // but five minutes left it stays for those five minutes.
    const bool isOver = activity && data->end && TimeLeftOf(*activity) == engine::TimeSpan::Zero();
    return isOver ? nullptr : activity;
}

engine::TimeSpan LeftWaitTime() {
    const auto activity = ActivityData();
    return activity ? TimeLeftOf(*activity) : engine::TimeSpan::Zero();
}

bool Overwrite(int activityId, engine::DateTime start, engine::DateTime end) {
    const auto activity = NActivityDatabase::GetActivityById(activityId);
    if (!activity || activity->ExclusionDependencies().appearMode != ActivityAppearMode::OnlyShowThis) {
        Log::Error(
            "Activity {} doesn't has AppearMode set to OnlyShowThis, set first them for overwrite as wait "
            "activity.",
            activityId);
        return false;
    }
    activity->ExclusionDependencies().SetAppearDateRange({start, end});
    // Replaces any earlier wait, and its flag with it.
    saved.Save({activityId, false});
    return true;
}

bool Overwrite(int activityId, engine::TimeSpan duration) {
    const engine::DateTime now = NTimeManager::CurrentTime();
    return Overwrite(activityId, now, now + duration);
}

void EndOverwrite() {
    if (const auto activity = ActivityData()) {
        // The id is kept, because the activity is still returned while time is left.
        saved.Save({activity->Id(), true});
    }
}

// Only the record goes; the appear dates set by Overwrite are not touched here.
void ResetData() {
    saved.Clear();
}

} // namespace trovelle::OverwrittenWaitActivity
