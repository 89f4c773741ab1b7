#pragma once

#include <vector>

#include "engine/base/Enum.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

NAMED_ENUM(LightKind, Point, Global);

/// Colours the world. Lamps lift the global light; without an enabled global one the world is in plain
/// daylight.
class Light : public Component {
public:
    /// All that are enabled.
    static const std::vector<Ref<Light>>& All();

    LightKind Kind() const { return kind; }
    void SetKind(LightKind value) { kind = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    /// A point light fades to nothing at this distance, in local units.
    float Radius() const { return radius; }

private:
    void OnEnable() override;
    void OnDisable() override;

    LightKind kind = LightKind::Point;
    Color color;
    float intensity = 1;
    float radius = 1.5f;

    DESCRIBED(Light);
};

} // namespace engine
