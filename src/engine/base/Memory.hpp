#pragma once

#include <string>
#include <thread>
#include <utility>

namespace engine {

/// Has the allocator hand every large block back to the system as soon as it is freed. A decoded picture is
/// megabytes, and pictures are decoded on several threads; by default each freed block raises the size from
/// which blocks are handed back, and the allocator keeps them for later, so that a long session that draws
/// grows by hundreds of megabytes that it never uses again. Call it once, first thing.
void HandBackLargeBlocks();

/// Frees the value on a thread of its own. A block of tens of megabytes handed back to the system costs the
/// thread that frees it some milliseconds, and many times that on a busy machine, which takes the thread off
/// its core meanwhile: the game's thread, which every frame waits for, hands a large answer over instead.
template <class T>
void LetGoOffFrame(T value) {
    std::thread([held = std::move(value)]() mutable {
        [[maybe_unused]] const T gone = std::move(held);
    }).detach();
}

/// A text below a megabyte, which the allocator keeps rather than hands back, is freed at once: that takes
/// less than starting a thread.
void LetGoOffFrame(std::string text);

} // namespace engine
