#include "engine/base/Memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <utility>

namespace engine {
namespace {

/// A glyph's or an icon's pixels stay below it; a decoded picture of any size lies above it.
constexpr int largeBlockBytes = 1 << 20;

} // namespace

void HandBackLargeBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, largeBlockBytes);
#endif
}

void LetGoOffFrame(std::string text) {
    if (text.size() >= largeBlockBytes) {
        LetGoOffFrame<std::string>(std::move(text));
    }
}

} // namespace engine
