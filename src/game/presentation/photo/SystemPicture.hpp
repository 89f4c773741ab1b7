#pragma once

#include "engine/base/DateTime.hpp"
#include "engine/render/Bitmap.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// What is saved of one photo, beside its file.
struct SystemPictureData {
    std::string playerPrefKey;
    std::string caption;
    std::string date;
    int width = 0;
    int height = 0;

    DESCRIBED(SystemPictureData);
};

/// All the photos taken, oldest first.
struct SystemPicturesDataList {
    std::vector<SystemPictureData> systemPicturesData;

    DESCRIBED(SystemPicturesDataList);
};

/// One photo: its record and its pixels.
class SystemPicture {
public:
    static constexpr std::string_view PlayerPrefKeyPrefix = "SYSTEM_PICTURE_";

    /// Writes the file; none when that fails. Without a custom key the date serves, numbered if it is taken.
    static std::optional<SystemPicture> Create(engine::Bitmap image, engine::DateTime taken,
                                               const std::string& customKey = {});
    explicit SystemPicture(SystemPictureData saved);
    SystemPicture(std::string key, Vec2i size);

    /// Empty when the picture is missing or damaged.
    const engine::Bitmap& GetTexture() const { return texture; }
    engine::DateTime GetPictureDate() const;
    const SystemPictureData& GetPictureData() const { return pictureData; }
    const std::string& GetCaption() const { return pictureData.caption; }
    const std::string& GetPlayerPrefKey() const { return pictureData.playerPrefKey; }

private:
    SystemPicture(SystemPictureData data, engine::Bitmap image)
        : pictureData(std::move(data)), texture(std::move(image)) {}

    SystemPictureData pictureData;
    engine::Bitmap texture;
};

} // namespace trovelle
