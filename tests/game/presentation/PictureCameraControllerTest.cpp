#include "game/presentation/photo/PictureCameraController.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/device/Device.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

engine::Ref<engine::Node> PhotoMode() {
    return support::Build(R"({"Canvas": {},
        "PictureCameraController": { "mainContainer": "@Overlay", "pictureArea": "@Frame", "SystemPicturesDataListKey": "Sample:Photos" },
        "children": [ { "name": "Overlay", "active": false, "Rect": {}, "children": [
            { "name": "Frame", "Rect": { "size": [300, 300] } } ] } ] })");
}

// Whoever made way for the overlay waits for one of the two events to come back.
TEST(PictureCameraController, APictureThatCannotBeKeptStillEndsThePhotoMode) {
    const auto node = PhotoMode();
    auto& camera = *node->GetComponent<PictureCameraController>();
    int hidden = 0;
    camera.OnHideCamera.Add(node, [&] { ++hidden; });
    // A file where the pictures' folder should be.
    std::filesystem::create_directories(engine::Device::DataFolder());
    std::ofstream(engine::Device::DataFolder() / "SystemPictures") << "in the way";

    camera.ShowCamera();
    EXPECT_TRUE(PictureCameraController::cameraStatus());
    camera.TakePicture();
    support::RunSeconds(0.5);

    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(PictureCameraController::cameraStatus());
    EXPECT_TRUE(camera.GetSystemPicturesDataList().systemPicturesData.empty());
}

TEST(PictureCameraController, AKeptPictureIsListedAndTold) {
    const auto node = PhotoMode();
    auto& camera = *node->GetComponent<PictureCameraController>();
    std::vector<std::string> told;
    camera.OnTakePicture.Add(
        node, [&](const SystemPicture& picture) { told.push_back(picture.GetPlayerPrefKey()); });

    camera.ShowCamera();
    camera.TakePicture();
    support::RunSeconds(0.5);

    const auto list = camera.GetSystemPicturesDataList().systemPicturesData;
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(told, std::vector<std::string>{list[0].playerPrefKey});
    EXPECT_EQ(list[0].width, 1024);
    EXPECT_FALSE(PictureCameraController::cameraStatus());
}

} // namespace
} // namespace trovelle
