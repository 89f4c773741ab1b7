/*
 * Adds speed times frame time to the local z angle each frame and leaves the tilt in x and y
 * alone.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Turns its node for ever.
class Spin : public Component {
private:
    void Update() override {
        Vec3 angles = GetNode().LocalRotation();
        // Keeps the angle small, and so precise: 359 plus 3 becomes 2.
        angles.z = std::fmod(angles.z + rotationSpeed * engine::Time::Delta(), 360.0f);
        GetNode().SetLocalRotation(angles);
    }

    /// Degrees a second.
    float rotationSpeed = 90;

    DESCRIBED(Spin);
};

DESCRIBE(Spin, Component) {
    type.Field("rotationSpeed", &Spin::rotationSpeed);
}

} // namespace trovelle
