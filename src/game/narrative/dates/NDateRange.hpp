#pragma once

#include <string>
#include <string_view>

#include "engine/base/DateTime.hpp"

namespace trovelle {

/// Two moments and all that lies between them. Unless told otherwise, all time.
class NDateRange {
public:
    NDateRange() = default;
    NDateRange(engine::DateTime start, engine::DateTime end) : startDate(start), endDate(end) {}

    static NDateRange Default() { return {}; }
    /// An end that cannot be read is the default one.
    static NDateRange FromString(std::string_view text);
    std::string ToString() const;

    engine::DateTime StartDate() const { return startDate; }
    engine::DateTime EndDate() const { return endDate; }
    bool Contains(engine::DateTime moment) const { return startDate <= moment && moment <= endDate; }

    bool operator==(const NDateRange&) const = default;

private:
    engine::DateTime startDate;
    engine::DateTime endDate = engine::DateTime::MaxValue();
};

} // namespace trovelle
