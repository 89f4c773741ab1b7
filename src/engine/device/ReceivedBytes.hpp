#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// An answer's bytes as they come, up to a cap. An encoded answer comes decoded, and a few kilobytes sent may
/// be gigabytes: held in blocks, it never holds more than the cap and a block, where a text that doubles as
/// it grows would hold half as much again while it copies itself, and up to twice what it keeps.
class ReceivedBytes {
public:
    explicit ReceivedBytes(std::size_t mostBytes) : mostBytes(mostBytes) {}

    /// False, with everything let go, once the bytes so far would pass the cap.
    bool Take(const char* data, std::size_t size);
    /// All of them in one text, each block let go as it is copied.
    std::string Whole();
    /// The room taken, bytes or not yet.
    std::size_t HeldBytes() const;

private:
    std::size_t mostBytes;
    std::size_t count = 0;
    std::vector<std::string> blocks;
};

} // namespace engine
