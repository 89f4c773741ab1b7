#include "engine/audio/OggPages.hpp"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <span>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t pageHeader = 27;
constexpr size_t segmentCountAt = 26;
constexpr size_t granuleAt = 6;
constexpr size_t serialAt = 14;
/// A page holds at most 255 segments of at most 255 bytes each.
constexpr size_t largestPage = pageHeader + 255 + 255 * 255;
/// The identification packet: its type, "vorbis", the version, the channels and the rate.
constexpr size_t identificationSize = 16;
constexpr size_t rateAt = 12;

uint64_t LittleEndian(std::span<const unsigned char> bytes) {
    uint64_t value = 0;
    for (size_t index = bytes.size(); index > 0; --index) {
        value = value << 8 | bytes[index - 1];
    }
    return value;
}

/// A page's header at that place, and no more of it than that.
struct Page {
    size_t size = 0;
    int64_t granule = 0;
    uint64_t serial = 0;
};

std::optional<Page> PageAt(std::span<const unsigned char> bytes, size_t at) {
    if (at + pageHeader > bytes.size() || std::memcmp(bytes.data() + at, "OggS", 4) != 0 ||
        bytes[at + 4] != 0) {
        return std::nullopt;
    }
    const size_t segments = bytes[at + segmentCountAt];
    if (at + pageHeader + segments > bytes.size()) {
        return std::nullopt;
    }
    size_t size = pageHeader + segments;
    for (size_t segment = 0; segment < segments; ++segment) {
        size += bytes[at + pageHeader + segment];
    }
    return Page{.size = size,
                .granule = static_cast<int64_t>(LittleEndian(bytes.subspan(at + granuleAt, 8))),
                .serial = LittleEndian(bytes.subspan(at + serialAt, 4))};
}

Bytes ReadAt(std::ifstream& in, std::streamoff from, size_t count) {
    Bytes bytes(count);
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    in.clear();
    return bytes;
}

} // namespace

std::optional<float> OggVorbisSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // The first page holds the identification packet alone.
    const Bytes head = ReadAt(in, 0, pageHeader + 255 + identificationSize);
    const std::optional<Page> first = PageAt(head, 0);
    if (!first) {
        return std::nullopt;
    }
    const size_t packet = pageHeader + head[segmentCountAt];
    if (head.size() < packet + identificationSize || head[packet] != 1 ||
        std::memcmp(head.data() + packet + 1, "vorbis", 6) != 0) {
        return std::nullopt;
    }
    const auto rate = static_cast<uint32_t>(LittleEndian(std::span(head).subspan(packet + rateAt, 4)));
    in.seekg(0, std::ios::end);
    const std::streamoff fileSize = in.tellg();
    const std::streamoff tailFrom =
        std::max<std::streamoff>(0, fileSize - static_cast<std::streamoff>(largestPage));
    const Bytes tail = ReadAt(in, tailFrom, static_cast<size_t>(fileSize - tailFrom));
    // The last page is the one that ends where the file does, which a capture pattern that happens to lie in
    // the sound's data does not; its position counts every frame of the stream.
    for (size_t at = tail.size(); at-- > 0;) {
        const std::optional<Page> last = PageAt(tail, at);
        if (last && at + last->size == tail.size()) {
            if (last->serial != first->serial || last->granule <= 0 || rate == 0) {
                return std::nullopt;
            }
            return static_cast<float>(static_cast<double>(last->granule) / rate);
        }
    }
    return std::nullopt;
}

} // namespace engine
