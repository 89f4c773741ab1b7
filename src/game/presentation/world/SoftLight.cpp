#include "game/presentation/world/SoftLight.hpp"

#include "engine/Describe.hpp"
#include "engine/ui/Rect.hpp"

namespace trovelle {
namespace {

Global<std::vector<Ref<SoftLight>>> lightsOn;

} // namespace

DESCRIBE(SoftLight, Component) {}

bool SoftLight::AnyReaches(const engine::Bounds& area) {
    return std::ranges::any_of(*lightsOn,
                               [&](const Ref<SoftLight>& light) { return light && light->Reaches(area); });
}

void SoftLight::OnEnable() {
    lightsOn->push_back(Ref<SoftLight>(this));
}

void SoftLight::OnDisable() {
    std::erase_if(*lightsOn, [this](const Ref<SoftLight>& light) { return !light || light == this; });
}

// The picture is round and fills its rectangle, so what it reaches is the ellipse within it: the area's point
// nearest the middle lies inside.
bool SoftLight::Reaches(const engine::Bounds& area) const {
    const engine::Rect* rect = engine::Rect::Find(GetNode());
    const engine::Bounds light = rect ? rect->ScreenBounds() : engine::Bounds{};
    const Vec2 half = light.Size() / 2.0f;
    if (half.x <= 0 || half.y <= 0) {
        return false;
    }
    const Vec2 middle = light.min + half;
    const Vec2 nearest = glm::clamp(middle, area.min, area.max);
    const Vec2 reach = (nearest - middle) / half;
    return glm::dot(reach, reach) < 1;
}

} // namespace trovelle
