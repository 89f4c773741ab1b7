/*
 * Keeps named dates in the preferences, in two stores that differ only in the prefix of their
 * numbered keys. The numbers list the names, and each name, without the prefix, is the key of its
 * date, so a name used in both stores leads to one and the same date. Nothing is cached: reading
 * or setting a date first rebuilds the map with Load.
 */
#include "game/core/generic/NamedDates.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/OrderedMap.hpp"
#include "engine/device/Preferences.hpp"
#include "game/core/save/SavedPreference.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;
using engine::DateTime;

/// Numbered preferences hold the names, and each date lies under its own name.
class DateStore {
public:
    constexpr explicit DateStore(std::string_view keyPrefix) : keyPrefix(keyPrefix) {}

    DateTime Get(const std::string& name) const {
        const Dates dates = Load();
        return dates.contains(name) ? dates.at(name) : DateTime::MinValue();
    }

    void Set(const std::string& name, DateTime date) const {
        Dates dates = Load();
        dates.insert_or_assign(name, date);
        // Numbers are given afresh from 0. If B cannot be read among A, B and C, setting A writes
        // A and C to 0 and 1 and leaves C at 2 as well; both lead to the same date.
        for (int index = 0; const auto& [storedName, storedDate] : dates) {
            Preferences::SetString(NameKey(index++), storedName);
            Preferences::SetString(storedName, storedDate.ToString());
        }
    }

private:
    using Dates = engine::OrderedMap<std::string, DateTime>;

    std::string NameKey(int index) const { return fmt::format("{}{}", keyPrefix, index); }

    Dates Load() const {
        Dates dates;
        // The first missing number ends the list, so the numbers must have no gap.
        for (int index = 0; Preferences::HasKey(NameKey(index)); ++index) {
            const std::string name = Preferences::GetString(NameKey(index));
            if (const auto date = ReadSavedPreference<DateTime>(name)) {
                dates.emplace(name, *date);
            } else if (Preferences::HasKey(name)) {
                engine::Log::Error("The stored date {} cannot be read", name);
            }
        }
        return dates;
    }

    // A view, not a copy: the text must outlive the store, as the literals below do.
    std::string_view keyPrefix;
};

// The prefixes are part of the stored keys; under a changed one, Load would no longer find the
// names.
constexpr DateStore narrativeDates("SavedDateKey_");
constexpr DateStore shellDates("SavedTime_Key_");

} // namespace

void DatesManager::UpdateDate(const std::string& name, DateTime date) {
    narrativeDates.Set(name, date);
}

DateTime DatesManager::GetDate(const std::string& name) {
    return narrativeDates.Get(name);
}

void DateEvents::UpdateDatePair(const std::string& name, DateTime date) {
    shellDates.Set(name, date);
}

DateTime DateEvents::GetDate(const std::string& name) {
    return shellDates.Get(name);
}

} // namespace trovelle
