/*
 * Stores dates in two steps: numbered preferences list the names, and each name is itself the key
 * of its date. Nothing is cached, so reading or updating one date loads them all.
 */
#include "game/core/utilities/DatesManager.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/OrderedMap.hpp"
#include "engine/device/Preferences.hpp"

namespace trovelle::DatesManager {
namespace {

namespace Preferences = engine::Preferences;
using Dates = engine::OrderedMap<std::string, engine::DateTime>;

/// The preference that holds the name of one date; the date itself lies under that name.
std::string DateKey(int index) {
    return fmt::format("SavedDateKey_{}", index);
}

// Reading ends at the first missing number. A listed name without a stored date is skipped
// silently, an unreadable date with an error.
Dates LoadDates() {
    Dates dates;
    for (int index = 0; Preferences::HasKey(DateKey(index)); ++index) {
        const std::string name = Preferences::GetString(DateKey(index));
        if (const auto date = engine::DateTime::Parse(Preferences::GetString(name))) {
            dates.emplace(name, *date);
        } else if (Preferences::HasKey(name)) {
            engine::Log::Error("The stored date {} cannot be read", name);
        }
    }
    return dates;
}

} // namespace

void UpdateDate(const std::string& name, engine::DateTime date) {
    Dates dates = LoadDates();
    dates.insert_or_assign(name, date);
    // Numbers run from 0 without a gap, as LoadDates needs: two dates take SavedDateKey_0 and
    // SavedDateKey_1.
    for (int index = 0; const auto& [storedName, storedDate] : dates) {
        Preferences::SetString(DateKey(index++), storedName);
        Preferences::SetString(storedName, storedDate.ToString());
    }
}

engine::DateTime GetDate(const std::string& name) {
    const Dates dates = LoadDates();
    return dates.contains(name) ? dates.at(name) : engine::DateTime::MinValue();
}

} // namespace trovelle::DatesManager
