#pragma once

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// The unit of a time window: hours 0 to 23, week days from Sunday 0, days of a leap year 1 to 366, or years.
NAMED_ENUM(Modifier, none = -1, hour, day, date, year);

/// A window of time. Both ends count, and all but years may wrap round.
struct NewGenericTimeInfo {
    int fromLapse = 0;
    int toLapse = 1;
    Modifier lapseType = Modifier::hour;

    bool Evaluate(engine::DateTime date) const;

    DESCRIBED(NewGenericTimeInfo);
};

/// When a price rule holds. Windows of one unit are alternatives, and every unit that has any must hold.
struct NTimeModifier {
    std::vector<NewGenericTimeInfo> lapses;

    bool Evaluate(engine::DateTime date) const;

    DESCRIBED(NTimeModifier);
};

} // namespace trovelle
