/*
 * Runs the photo mode from opening to closing on a small canvas and checks what it leaves behind:
 * the events told, the list of kept pictures, the log and the camera status, which is read through
 * the class and not through one controller. The tests show the camera, take a picture or hide it,
 * and then let half a second of frames pass before they look at the outcome.
 */
#include "game/presentation/photo/PictureCameraController.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/device/Device.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

// The overlay starts switched off, so showing the camera has something to switch on. The names
// after @ refer to the nodes listed in the children.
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
    // A plain file of that name means no folder can be made there and no path below it opened, so
    // keeping the picture has to fail. The stream is a temporary that closes at the end of the
    // statement, before the picture is taken.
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
    // Keeping the keys instead of counting calls lets one comparison prove both that a single
    // event came and that it named the listed picture.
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

// The overlay coming and going is the photo mode at work, which the log must not report as a failure.
TEST(PictureCameraController, ItsComingAndGoingIsNoError) {
    const auto node = PhotoMode();
    auto& camera = *node->GetComponent<PictureCameraController>();
    std::vector<std::pair<engine::LogLevel, std::string>> lines;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        // Status lines are kept at whatever level they come, other lines only from Error upwards.
        // The exact match below therefore fails on a status logged as an error as well as on an
        // unrelated error.
        if (line.starts_with("Camera Status") || level >= engine::LogLevel::Error) {
            lines.emplace_back(level, line);
        }
    });
    camera.ShowCamera();
    camera.HideCamera();
    support::RunSeconds(0.5);

    using engine::LogLevel;
    EXPECT_THAT(lines, testing::ElementsAre(testing::Pair(LogLevel::Info, "Camera Status Changed to True"),
                                            testing::Pair(LogLevel::Info, "Camera Status Changed to False")));
}

} // namespace
} // namespace trovelle
