/*
 * Checks when a place draws the camera to itself and when that counts as a visit. Each measurement
 * rests the camera near a pond at x 20 and reads how far away it ends up.
 */
#include "game/house/places/SnapToRoom.hpp"

#include "engine/scene/Scenes.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"
#include "game/shell/town/EventsManager.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

constexpr int framesToArrive = 240;

class SnapToRoomTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Scenes::Open("rooms/TestHouse");
        camera = MirelGameManager::CameraController();
        // The number that starts the name comes back as the id in the visits.
        const auto place = Node::Create("12_Pond");
        place->SetPosition(Vec2(20, 0));
        SnapToRoom::OnPlayerVisit->Add(place->AddComponent<SnapToRoom>(),
                                       [this](int id) { visits.push_back(id); });
    }

    /// Gives how far from the place the camera ends up.
    float RestAt(float distance) {
        // Going to x 0 first takes the camera out of reach, so each measurement begins a fresh
        // approach.
        for (const float x : {0.0f, 20 - distance}) {
            camera->SetPosition(Vec2(x, 0));
            support::RunFrames(2);
        }
        support::RunFrames(framesToArrive);
        return 20 - camera->Position().x;
    }

    Ref<CameraController> camera;
    std::vector<int> visits;
};

TEST_F(SnapToRoomTest, OnlyAPullThatBeginsNearbyIsAVisit) {
    // From 6 away nothing pulls; from 4 the camera is drawn in without a visit; from 1.9 it is
    // drawn in and counted.
    EXPECT_FLOAT_EQ(RestAt(6), 6);
    EXPECT_NEAR(RestAt(4), 0, 0.01);
    EXPECT_TRUE(visits.empty());

    EXPECT_NEAR(RestAt(1.9f), 0, 0.01);
    EXPECT_EQ(visits, std::vector{12});
}

TEST_F(SnapToRoomTest, PullsNothingWhileSomethingIsHeld) {
    EventsManager::Instance()->OnItemSelected.Raise();
    EXPECT_FLOAT_EQ(RestAt(1), 1);

    EventsManager::Instance()->OnItemDeselected.Raise();
    EXPECT_NEAR(RestAt(1), 0, 0.01);
}

} // namespace
} // namespace trovelle
