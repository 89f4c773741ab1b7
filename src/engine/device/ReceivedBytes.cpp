#include "engine/device/ReceivedBytes.hpp"

#include <algorithm>

namespace engine {
namespace {

// Large enough that a text of megabytes is a few blocks, small enough that the room a block has left is
// nothing beside the cap.
constexpr std::size_t blockBytes = std::size_t{1} << 20;

} // namespace

bool ReceivedBytes::Take(const char* data, std::size_t size) {
    if (size > mostBytes - count) {
        std::vector<std::string>().swap(blocks);
        count = mostBytes;
        return false;
    }
    if (blocks.empty() || blocks.back().size() + size > blockBytes) {
        blocks.emplace_back();
    }
    std::string& block = blocks.back();
    if (size > block.capacity() - block.size()) {
        // Doubling as a text would, but never past a block nor past what the cap leaves.
        const std::size_t room = std::min(blockBytes, mostBytes - count + block.size());
        block.reserve(std::max(std::min(2 * block.capacity(), room), block.size() + size));
    }
    block.append(data, size);
    count += size;
    return true;
}

std::string ReceivedBytes::Whole() {
    if (blocks.size() == 1) {
        std::string whole = std::move(blocks.front());
        blocks.clear();
        return whole;
    }
    std::string whole;
    whole.reserve(count);
    for (std::string& block : blocks) {
        whole += block;
        std::string().swap(block);
    }
    blocks.clear();
    return whole;
}

std::size_t ReceivedBytes::HeldBytes() const {
    std::size_t held = 0;
    for (const std::string& block : blocks) {
        held += block.capacity();
    }
    return held;
}

} // namespace engine
