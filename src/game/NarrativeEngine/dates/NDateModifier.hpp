#pragma once

#include "game/NarrativeEngine/dates/NModifierLapse.hpp"

namespace trovelle {

/// Holds when all of the lapses that its flags switch on hold.
struct NDateModifierGroup {
    bool TimeInRange(engine::DateTime moment) const;
    bool Uses(NDateLapseFlags lapse) const { return engine::HasAnyFlag(lapseFlags, lapse); }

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

private:
    NDateModifier dateModifier;

    DESCRIBED(NDateModifierPreset);
};

} // namespace trovelle
