#pragma once

#include <string_view>

namespace engine {

/// A count with something added: never below nothing and at most what an int holds, so that a count kept at
/// the largest int stays there rather than wrap round to below nothing. A sum beyond either limit is logged,
/// with what the count is of.
int AddToCount(int count, int amount, std::string_view what);

} // namespace engine
