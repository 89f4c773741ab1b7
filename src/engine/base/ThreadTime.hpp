#pragma once

#include <ctime>

namespace engine {

/// The processor time of the calling thread alone, in seconds, which other programs on a busy machine do not
/// lengthen.
inline double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace engine
