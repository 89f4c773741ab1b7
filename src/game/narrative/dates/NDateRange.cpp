/*
 * Converts a date range to and from one line of labelled text, with both directions sharing the
 * label constants so that they stay in step.
 */
#include "game/narrative/dates/NDateRange.hpp"

namespace trovelle {
namespace {

constexpr std::string_view startLabel = "start: ";
constexpr std::string_view endLabel = ", end: ";

} // namespace

NDateRange NDateRange::FromString(std::string_view text) {
    const size_t start = text.find(startLabel);
    const size_t end = text.rfind(endLabel);
    NDateRange range;
    if (start == text.npos || end == text.npos || end < start) {
        return range;
    }
    // The labels can't overlap, so end lies at or past the end of the start label and the second
    // substr stays in bounds.
    const auto startText = text.substr(0, end).substr(start + startLabel.size());
    range.startDate = engine::DateTime::Parse(startText).value_or(range.startDate);
    range.endDate = engine::DateTime::Parse(text.substr(end + endLabel.size())).value_or(range.endDate);
    return range;
}

std::string NDateRange::ToString() const {
    return std::string(startLabel) + startDate.ToString() + std::string(endLabel) + endDate.ToString();
}

} // namespace trovelle
