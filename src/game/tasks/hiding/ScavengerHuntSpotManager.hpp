#pragma once

#include "game/Common.hpp"

namespace engine {
class Camera;
class Picture;
} // namespace engine

namespace trovelle {

class ScavengerHuntSpot;

/// Puts the spots of a hunt beside a zone's landmarks, and takes the pictures that lead to them.
class ScavengerHuntSpotManager : public Component {
public:
    static Ref<ScavengerHuntSpotManager> Instance();

    // No position comes up again before all the others have.
    Ref<ScavengerHuntSpot> GetHuntSpot() { return MakeSpot(clueSpots, clueAvailableSpots); }
    Ref<ScavengerHuntSpot> GetTrasureSpot() { return MakeSpot(trasureSpots, trasureAvailableSpots); }
    /// For the lines that show the clue picture.
    void CaptureCluePicture(const ScavengerHuntSpot& subject);

    void Validate(engine::Problems& problems) const override;

private:
    void OnDestroy() override { ReleasePicture(); }
    Ref<ScavengerHuntSpot> MakeSpot(const std::vector<Vec3>& all, std::vector<Vec3>& available);
    static Vec3 InSightNear(Vec3 place);
    Task<> CapturingPicture();
    void ReleasePicture();

    std::vector<Vec3> clueSpots;
    std::vector<Vec3> trasureSpots;
    Ref<ScavengerHuntSpot> spot;
    /// It stays disabled, and only draws when asked.
    Ref<engine::Camera> cameraClue;

    std::vector<Vec3> clueAvailableSpots;
    std::vector<Vec3> trasureAvailableSpots;
    Vec3 lastPosition{0};
    Ref<engine::Picture> cluePicture;
    engine::Routine capturePictureCorutine;

    DESCRIBED(ScavengerHuntSpotManager);
};

} // namespace trovelle
