#include "engine/base/Count.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Log.hpp"

namespace engine {

int AddToCount(int count, int amount, std::string_view what) {
    const std::int64_t sum = std::int64_t{count} + amount;
    const int kept = static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
    if (kept != sum) {
        Log::Warning("{} added to {} {} would make {}; {} is kept", amount, what, count, sum, kept);
    }
    return kept;
}

} // namespace engine
