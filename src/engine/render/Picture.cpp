/*
 * Makes pictures from PNG files, looked up by key through Assets, and from bitmaps handed over in
 * memory. Reading a file takes only its size, that of a smaller copy if there is one, and the
 * settings beside it; the pixels wait for Decode or ReadPixels. A picture made from a bitmap keeps
 * its pixels and is owned by a global map until it is released.
 */
#include "engine/render/Picture.hpp"

#include <fstream>

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Record.hpp"
#include "engine/render/Bitmap.hpp"

namespace engine {
namespace {

// Keyed by the picture's own address, so that Release can find the owner from `this`.
Global<std::unordered_map<const Picture*, std::unique_ptr<Picture>>> created;
Global<Ref<Picture>> white;

const AssetLoader loader(typeid(Picture), Picture::Read);
const NameCheck nameCheck(AssetKind::Picture,
                          [](const std::string& key) { return bool(Picture::Find(key)); });

// Reads just the first 24 bytes. A shorter file leaves zeros in the header and so fails the checks
// below.
Vec2i ReadPngSize(const std::filesystem::path& file) {
    constexpr size_t widthOffset = 16;
    constexpr size_t heightOffset = 20;
    std::array<char, 24> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    const auto bigEndianAt = [&](size_t offset) {
        uint32_t value = 0;
        for (const char byte : std::span(header).subspan(offset, 4)) {
            // The cast matters where char is signed: a byte of 0x80 or more would otherwise set
            // all the higher bits. The bytes 0, 0, 1, 44 give 300.
            value = value << 8 | static_cast<uint8_t>(byte);
        }
        return static_cast<int>(value);
    };
    const Vec2i size(bigEndianAt(widthOffset), bigEndianAt(heightOffset));
    // A size too large for an int turns negative, and is refused here as well.
    if (std::string_view(header.data(), 4) != "\x89PNG" || size.x <= 0 || size.y <= 0) {
        throw JsonError(fmt::format("{} is not a PNG file", file.string()));
    }
    return size;
}

// How many halvings lead from the full size to the smaller copy's.
size_t LevelOf(Vec2i small, Vec2i full, const std::string& key) {
    // With the full size, four halvings fill the five placements that a picture has.
    constexpr size_t mostHalvings = 4;
    Vec2i size = full;
    for (size_t level = 1; level <= mostHalvings; ++level) {
        // Rounds up, as SizeAt must too: 101 by 50 becomes 51 by 25, then 26 by 13, so a copy of
        // 26 by 13 is level 2.
        size = (size + 1) / 2;
        if (size == small) {
            return level;
        }
    }
    throw JsonError(fmt::format("the smaller copy of the picture \"{}\" is not a halving of it", key));
}

} // namespace

// These are the members of the .json file beside a picture.
DESCRIBE(Picture, DataAsset) {
    type.Field("pivot", &Picture::pivot);
    type.Field("pixelsPerUnit", &Picture::pixelsPerUnit);
    type.Field("border", &Picture::border);
    type.Field("outline", &Picture::outline);
}

Picture::Picture() = default;
Picture::~Picture() = default;

Ref<Picture> Picture::Find(std::string_view key) {
    return Assets::Load<Picture>(key);
}

Ref<Picture> Picture::Load(std::string_view key) {
    return Assets::Require<Picture>(key);
}

std::unique_ptr<DataAsset> Picture::Read(const std::string& key) {
    const auto file = Assets::Locate("pictures/" + key + ".png");
    if (!file) {
        // Null means that there is no such picture; one that is there but unusable throws instead.
        return nullptr;
    }
    std::unique_ptr<Picture> picture(new Picture());
    picture->file = file->string();
    picture->pixelSize = ReadPngSize(*file);
    if (const auto small = std::filesystem::path(*file).replace_extension(".small.png"); exists(small)) {
        picture->smallFile = small.string();
        picture->smallLevel = LevelOf(ReadPngSize(small), picture->pixelSize, key);
    }
    if (const auto sidecar = ReadFile(std::filesystem::path(*file).replace_extension(".json"))) {
        ReadContext context;
        Codec<Picture>::Read(*picture, Json::Parse(*sidecar), context);
    }
    // Checked after the settings are read, since they can change it, and Size divides by it.
    if (picture->pixelsPerUnit <= 0) {
        throw JsonError(fmt::format("the picture \"{}\" needs a positive pixelsPerUnit", key));
    }
    return picture;
}

Ref<Picture> Picture::Create(Bitmap bitmap, float pixelsPerUnit, Vec2 pivot) {
    std::unique_ptr<Picture> picture(new Picture());
    // An empty bitmap is replaced by a single pixel, so that the size is never zero.
    picture->bitmap = std::make_unique<Bitmap>(bitmap.IsEmpty() ? Bitmap(Vec2i(1)) : std::move(bitmap));
    picture->pixelSize = picture->bitmap->Size();
    picture->pixelsPerUnit = pixelsPerUnit;
    picture->pivot = pivot;
    // Taken before the move, which leaves `picture` null.
    Picture* made = picture.get();
    created->emplace(made, std::move(picture));
    return made;
}

Ref<Picture> Picture::White() {
    // Made at the first call, and again whenever the reference is found empty.
    if (!*white) {
        *white = Create(Bitmap(Vec2i(1), Pixel::From(Color::White())), 1);
    }
    return *white;
}

void Picture::Release() {
    // This destroys the picture itself, so nothing may use its members afterwards. A picture read
    // from a file is not in the map, and stays.
    created->erase(this);
}

Bitmap Picture::ReadPixels() const {
    if (bitmap) {
        return *bitmap;
    }
    // A damaged file gives one pixel, so a caller must go by the bitmap's size, not by PixelSize.
    auto decoded = Decode(0);
    if (!decoded) {
        Log::Fault("The picture {} is damaged", file);
        return Bitmap(Vec2i(1));
    }
    return std::move(*decoded);
}

std::optional<Bitmap> Picture::Decode(size_t firstLevel) const {
    return DecodeFile(FileFor(firstLevel), SizeAt(firstLevel));
}

Vec2i Picture::SizeAt(size_t level) const {
    Vec2i size = pixelSize;
    for (size_t halving = 0; halving < level; ++halving) {
        size = (size + 1) / 2;
    }
    return size;
}

std::optional<Bitmap> Picture::DecodeFile(const std::string& path, Vec2i size) {
    auto decoded = Bitmap::Decode(ReadFile(path).value_or(""));
    // The expected size comes from the header read earlier, so a file since replaced by one of
    // another size is refused too.
    if (!decoded || decoded->Size() != size) {
        return std::nullopt;
    }
    return decoded;
}

} // namespace engine
