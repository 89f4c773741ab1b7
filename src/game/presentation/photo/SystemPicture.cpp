/*
 * Stores photos as PNG files and reads them back from their records. A record's key leads to the
 * file through GetTextureFileSavePath, which writing, reading and the search for a free key share,
 * so a change to that mapping would lose the files already saved. Create writes the file before it
 * returns a picture; the public constructors load the pixels through ReadTexture.
 */
#include "game/presentation/photo/SystemPicture.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"

namespace trovelle {
namespace {

// Takes the key by value because it rewrites it: "a/b c" becomes the file name "a_b_c.png". The
// record keeps the unaltered key.
std::filesystem::path GetTextureFileSavePath(std::string key) {
    constexpr std::string_view replaced = "?:-./\\ \t\r\n\f\v";
    std::ranges::replace_if(key, [&](char letter) { return replaced.find(letter) != replaced.npos; }, '_');
    return engine::Device::DataFolder() / "SystemPictures" / (key + ".png");
}

// Two photos taken in the same second want the same key; the second gets " 2" appended, the third
// " 3". The test is on the file, not on the list of records.
std::string FreeKey(const std::string& wanted) {
    std::string key = wanted;
    for (int number = 2; std::filesystem::exists(GetTextureFileSavePath(key)); ++number) {
        key = fmt::format("{} {}", wanted, number);
    }
    return key;
}

// A picture may also lie in the preferences, from where it moves to its file.
engine::Bitmap ReadTexture(const std::string& key) {
    const auto path = GetTextureFileSavePath(key);
    auto bytes = engine::ReadFile(path);
    // The preferences are looked up by the unaltered key, and only when the file can't be read.
    if (!bytes && engine::Preferences::HasKey(key)) {
        bytes = engine::FromBase64(engine::Preferences::GetString(key));
        if (bytes && !bytes->empty()) {
            // A failed write is ignored, as the bytes in hand still give the picture and the
            // preferences entry is left in place for the next read.
            std::ignore = engine::WriteFile(path, *bytes);
        }
    }
    return engine::Bitmap::Decode(bytes.value_or("")).value_or(engine::Bitmap());
}

} // namespace

DESCRIBE(SystemPictureData) {
    type.Field("playerPrefKey", &SystemPictureData::playerPrefKey);
    type.Field("caption", &SystemPictureData::caption);
    type.Field("date", &SystemPictureData::date);
    type.Field("width", &SystemPictureData::width);
    type.Field("height", &SystemPictureData::height);
}

DESCRIBE(SystemPicturesDataList) {
    type.Field("systemPicturesData", &SystemPicturesDataList::systemPicturesData);
}

std::optional<SystemPicture> SystemPicture::Create(engine::Bitmap image, engine::DateTime taken,
                                                   const std::string& customKey) {
    const std::string prefix(PlayerPrefKeyPrefix);
    SystemPictureData data{
        .date = taken.ToString("MM/dd/yyyy HH:mm:ss"), .width = image.Size().x, .height = image.Size().y};
    // A custom key skips the search for a free one, so its caller has to keep it unique.
    data.playerPrefKey = customKey.empty() ? FreeKey(prefix + data.date) : prefix + customKey;
    if (!engine::WriteFile(GetTextureFileSavePath(data.playerPrefKey), image.EncodePng())) {
        return std::nullopt;
    }
    return SystemPicture(std::move(data), std::move(image));
}

// The texture is read with the key already moved into pictureData, which relies on pictureData
// being declared before texture.
SystemPicture::SystemPicture(SystemPictureData saved)
    : pictureData(std::move(saved)), texture(ReadTexture(pictureData.playerPrefKey)) {}

SystemPicture::SystemPicture(std::string key, Vec2i size)
    : SystemPicture(SystemPictureData{.playerPrefKey = std::move(key), .width = size.x, .height = size.y}) {}

engine::DateTime SystemPicture::GetPictureDate() const {
    return engine::DateTime::Parse(pictureData.date).value_or(engine::DateTime::MinValue());
}

} // namespace trovelle
