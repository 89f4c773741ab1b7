/*
 * Each frame turns the node about z by speed times frame time, and sets an even scale that follows
 * a triangle wave of the clock. The running angle is the component's own and wraps at maxAngle.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Turns its node while its scale goes up and down.
class ContinuousRotation : public Component {
private:
    void Update() override {
        Turn(rotationSpeed * engine::Time::Delta());
        const auto phase = static_cast<float>(std::fmod(engine::Time::Now() * scaleSpeed, 2));
        // The phase runs from 0 to 2 and is folded into a rise and a fall: 0.5 gives 0.5, 1 gives
        // 1, and 1.5 gives 0.5 again.
        GetNode().SetLocalScale(Vec3(engine::Lerp(minScale, maxScale, 1 - std::abs(phase - 1))));
    }

    void Turn(float degrees) {
        currentAngle += degrees;
        const bool wraps = currentAngle >= maxAngle;
        if (wraps) {
            // With a limit of 1000, an angle of 1003 becomes 3.
            currentAngle = std::fmod(currentAngle, maxAngle);
        }
        if (JustZAxis) {
            const Vec3 angles = GetNode().LocalRotation();
            // Adds to the node's own z, except on a frame that wraps, which sets the wrapped angle
            // outright.
            GetNode().SetLocalRotation({angles.x, angles.y, wraps ? currentAngle : angles.z + degrees});
        } else {
            GetNode().SetRotation({0, 0, currentAngle});
        }
    }

    /// Turns within its parent, and keeps its tilt.
    bool JustZAxis = false;
    float rotationSpeed = 100;
    float maxAngle = 1000;
    float minScale = 1;
    float maxScale = 2;
    float scaleSpeed = 1;
    float currentAngle = 0;

    DESCRIBED(ContinuousRotation);
};

DESCRIBE(ContinuousRotation, Component) {
    type.Field("JustZAxis", &ContinuousRotation::JustZAxis);
    type.Field("rotationSpeed", &ContinuousRotation::rotationSpeed);
    type.Field("maxAngle", &ContinuousRotation::maxAngle);
    type.Field("minScale", &ContinuousRotation::minScale);
    type.Field("maxScale", &ContinuousRotation::maxScale);
    type.Field("scaleSpeed", &ContinuousRotation::scaleSpeed);
}

} // namespace trovelle
