/*
 * Checks that pictures come back unchanged from where they are stored, and that merely reading one
 * does not litter the folder with files.
 */
#include "game/presentation/photo/SystemPicture.hpp"

#include <gtest/gtest.h>

#include "engine/base/Encoding.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"

namespace trovelle {
namespace {

using engine::Bitmap;

const Bitmap red({2, 2}, {255, 0, 0, 255});
const Bitmap blue({2, 2}, {0, 0, 255, 255});

bool HasFile(const std::string& name) {
    return std::filesystem::exists(engine::Device::DataFolder() / "SystemPictures" / name);
}

TEST(SystemPicture, TwoInOneSecondBothSurvive) {
    const engine::DateTime taken(2026, 12, 18, 8, 11, 31);
    const auto first = SystemPicture::Create(red, taken)->GetPictureData();
    const auto second = SystemPicture::Create(blue, taken)->GetPictureData();
    EXPECT_TRUE(HasFile("SYSTEM_PICTURE_12_18_2026_08_11_31.png"));
    EXPECT_EQ(SystemPicture(first).GetTexture(), red);
    // Both were taken in the same second, so a file name made from the date alone would clash;
    // each picture must still load its own colour.
    EXPECT_EQ(SystemPicture(second).GetTexture(), blue);
    EXPECT_EQ(SystemPicture(second).GetPictureDate(), taken);
}

TEST(SystemPicture, ReadingWritesAFileOnlyForOneHeldInThePreferences) {
    EXPECT_TRUE(SystemPicture("Old", {2, 2}).GetTexture().IsEmpty());
    EXPECT_FALSE(HasFile("Old.png"));

    engine::Preferences::SetString("Old", engine::ToBase64(red.EncodePng()));
    // The image exists only as Base64 text under its key. The first read finds it there and also
    // leaves it behind as a file.
    EXPECT_EQ(SystemPicture("Old", {2, 2}).GetTexture(), red);
    EXPECT_TRUE(HasFile("Old.png"));
}

} // namespace
} // namespace trovelle
