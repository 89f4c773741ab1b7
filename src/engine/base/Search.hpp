#pragma once

#include <algorithm>
#include <ranges>

namespace engine {

/// A copy of the first element that matches, or else a default one: for references, an empty one.
template <class Range, class Predicate>
std::ranges::range_value_t<Range> FirstOrEmpty(const Range& range, Predicate matches) {
    const auto found = std::ranges::find_if(range, matches);
    return found == std::ranges::end(range) ? std::ranges::range_value_t<Range>() : *found;
}

/// The first element that matches, in place; null when none does.
template <class Range, class Predicate>
auto* FirstOrNull(Range& range, Predicate matches) {
    const auto found = std::ranges::find_if(range, matches);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

} // namespace engine
