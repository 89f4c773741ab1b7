#include "game/presentation/world/SoftLight.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Picture.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Rect.hpp"

namespace trovelle {
namespace {

Global<std::vector<Ref<SoftLight>>> lightsOn;

/// From about a fifth a white veil over a bubble is plain to see; below that it is not seen at all.
constexpr uint8_t seenAlpha = 51;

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

// The picture is round and fills its rectangle, so what it reaches is an ellipse within it, as far out as
// the picture can be seen: the area's point nearest the middle lies inside.
bool SoftLight::Reaches(const engine::Bounds& area) {
    const engine::Rect* rect = engine::Rect::Find(GetNode());
    const engine::Bounds light = rect ? rect->ScreenBounds() : engine::Bounds{};
    const Vec2 half = light.Size() / 2.0f * SeenReach();
    if (half.x <= 0 || half.y <= 0) {
        return false;
    }
    const Vec2 middle = light.min + light.Size() / 2.0f;
    const Vec2 nearest = glm::clamp(middle, area.min, area.max);
    const Vec2 reach = (nearest - middle) / half;
    return glm::dot(reach, reach) < 1;
}

// Read along the middle row, from the edge in, to the first pixel that can be seen; a light without a
// picture is seen all over its rectangle.
float SoftLight::SeenReach() {
    if (seenReach) {
        return *seenReach;
    }
    const Ref<engine::Image> image = GetComponent<engine::Image>();
    const Ref<engine::Picture> picture = image ? image->GetPicture() : nullptr;
    if (!picture) {
        return 1;
    }
    const engine::Bitmap pixels = picture->ReadPixels();
    const int width = pixels.Size().x;
    const int row = pixels.Size().y / 2;
    int edge = 0;
    while (edge < width / 2 && pixels.At(edge, row).a < seenAlpha) {
        ++edge;
    }
    seenReach = width > 1 ? 1 - static_cast<float>(edge) / (width / 2.0f) : 1.0f;
    return *seenReach;
}

} // namespace trovelle
