/*
 * Steps the node along x towards one mark each frame and puts it at the other on arrival. The
 * marks are read once on waking, so moving them later has no effect.
 */
#include "engine/Describe.hpp"
#include "engine/scene/Time.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Drifts sideways to one mark, jumps back to another, and drifts again.
class ParallaxObject : public Component {
private:
    void Awake() override {
        startX = startPos->Position().x;
        endX = endPos->Position().x;
    }

    void Update() override {
        constexpr float arrivalDistance = 0.01f;
        const float step = speed / 2 * engine::Time::Delta();
        Vec3 position = GetNode().Position();
        // Limits the remaining distance to one step, which works in both directions and cannot
        // overshoot: with 0.3 left and a step of 0.5, it moves 0.3.
        position.x += engine::Clamp(endX - position.x, -step, step);
        if (std::abs(endX - position.x) < arrivalDistance) {
            position.x = startX;
        }
        GetNode().SetPosition(position);
    }

    /// Twice the world units a second.
    float speed = 1;
    Ref<Node> startPos;
    Ref<Node> endPos;
    float startX = 0;
    float endX = 0;

    DESCRIBED(ParallaxObject);
};

DESCRIBE(ParallaxObject, Component) {
    type.Field("speed", &ParallaxObject::speed);
    type.Field("startPos", &ParallaxObject::startPos).Required();
    type.Field("endPos", &ParallaxObject::endPos).Required();
}

} // namespace trovelle
