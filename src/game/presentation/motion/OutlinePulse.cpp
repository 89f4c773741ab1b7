/*
 * Turns a sine of the clock into a thickness between two limits and writes it to the sprite's
 * material each frame. It keeps no phase of its own, so outlines of equal speed pulse together.
 */
#include "engine/Describe.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/Time.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// Makes the outline of the sprite beside it swell and shrink.
class OutlinePulse : public Component {
private:
    void Update() override {
        // Moves the sine from -1..1 to 0..1; a sine of 0 gives 0.5, which is a thickness of 3
        // between 1 and 5.
        const auto share = static_cast<float>(std::sin(engine::Time::Now() * speed) * 0.5 + 0.5);
        engine::Material& material = GetComponent<engine::SpriteRenderer>()->OwnMaterial();
        material.SetFloat("_OutlineThickness", engine::Lerp(minThickness, maxThickness, share));
    }

    float minThickness = 1;
    float maxThickness = 5;
    float speed = 2;

    DESCRIBED(OutlinePulse);
};

DESCRIBE(OutlinePulse, Component) {
    type.Field("minThickness", &OutlinePulse::minThickness);
    type.Field("maxThickness", &OutlinePulse::maxThickness);
    type.Field("speed", &OutlinePulse::speed);
}

} // namespace trovelle
