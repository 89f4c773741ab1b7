#pragma once

#include <optional>

#include "game/narrative/dates/NModifierLapse.hpp"

namespace trovelle {

/// Holds when all of the lapses that its flags switch on hold.
struct NDateModifierGroup {
    bool TimeInRange(engine::DateTime moment) const;
    bool Uses(NDateLapseFlags lapse) const { return engine::HasAnyFlag(lapseFlags, lapse); }

    /// The first hour after the date's own, on the first allowed day that begins at or after the date.
    std::optional<engine::DateTime> FindMostNearestDateTo(engine::DateTime date) const;
    /// The last second of the window that is open or coming.
    engine::DateTime FindLastUpcomingDate() const;
    /// The window's first second in the present year.
    engine::DateTime FindStartDate() const;
    std::vector<WeekDay> GetWeekdays() const;

    NDateLapseFlags lapseFlags{};
    NMonthLapse internalMonth;
    NMonthDayLapse internalMonthDay;
    NDateLapse internalDate;
    NWeekDayLapse internalWeekDay;
    NHourLapse internalHour;
    NDaysEventLapse internalDaysEvent;

    DESCRIBED(NDateModifierGroup);
};

/// A window in the calendar: it holds when any of its groups does, and always when it has none.
struct NDateModifier {
    bool hasGroups() const { return !groups.empty(); }
    bool TimeInRange(engine::DateTime moment) const;
    /// -1 when no group holds.
    int GetModifierGroupIndexInRange(engine::DateTime moment) const;

    /// The earliest of the groups' nearest dates; the moment itself when none finds one.
    engine::DateTime TimeRemaining(engine::DateTime moment) const;
    // Without groups these two give now, and the start is the minimum date.
    engine::DateTime FindNearestEndDate() const;
    engine::DateTime FindLatestEndDate() const;
    engine::DateTime GetStartDate() const;
    std::vector<WeekDay> GetWeekdays() const;

    std::vector<NDateModifierGroup> groups;

    DESCRIBED(NDateModifier);
};

NAMED_ENUM(NDateModifierReferenceMode, Instance, Preset);

/// A date rule that several owners share.
class NDateModifierPreset : public DataAsset {
public:
    static constexpr std::string_view DataFolderName = "DateModifierPresets";

    const NDateModifier& DateModifier() const { return dateModifier; }
    bool TimeInRange(engine::DateTime moment) const { return dateModifier.TimeInRange(moment); }
    engine::DateTime TimeRemaining(engine::DateTime moment) const {
        return dateModifier.TimeRemaining(moment);
    }
    void SetGroups(std::vector<NDateModifierGroup> groups) { dateModifier.groups = std::move(groups); }

private:
    NDateModifier dateModifier;

    DESCRIBED(NDateModifierPreset);
};

} // namespace trovelle
