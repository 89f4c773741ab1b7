/*
 * Works out the light over a view: one ambient colour from the global lights and, where point
 * lights reach the view, a small map of texels that starts at that colour and is brightened by
 * each light in turn. The map is left out when ambient light is already full or no point light
 * reaches the view.
 */
#include "engine/render/gl/Lighting.hpp"

#include "engine/render/Light.hpp"

namespace engine {
namespace {

Vec3 StrengthOf(const Light& light) {
    const Color color = light.GetColor();
    return Vec3(color.r, color.g, color.b) * light.Intensity();
}

Vec3 Ambient() {
    // Empty means no global light at all, which counts as full light; global lights of zero
    // strength give darkness instead.
    std::optional<Vec3> sum;
    for (const Ref<Light>& light : Light::All()) {
        if (light->Kind() == LightKind::Global) {
            sum = sum.value_or(Vec3(0)) + StrengthOf(*light);
        }
    }
    return glm::clamp(sum.value_or(Vec3(1)), 0.0f, 1.0f);
}

Bounds ReachOf(const Light& light) {
    const Vec2 centre = light.GetNode().Position();
    // A mirrored node has a negative scale, which without abs would swap the corners of the
    // bounds.
    const Vec2 radius = glm::abs(Vec2(light.GetNode().WorldScale()) * light.Radius());
    return {centre - radius, centre + radius};
}

void AddGlow(std::vector<Vec3>& texels, const Bounds& view, const Bounds& reach, Vec3 strength) {
    const Vec2 mapSize = Lighting::mapSize;
    const Vec2 texelsPerUnit = mapSize / view.Size();
    // Texel centres lie half a texel in, so a light 3 texels from the view's edge gets 2.5, midway
    // between texels 2 and 3.
    const Vec2 centre = (reach.Center() - view.min) * texelsPerUnit - 0.5f;
    const Vec2 radius = reach.Size() / 2.0f * texelsPerUnit;
    const Vec2i from = glm::max(glm::ceil(centre - radius), 0.0f);
    const Vec2i to = glm::min(glm::floor(centre + radius), mapSize - 1.0f);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const Vec2 away = (Vec2(x, y) - centre) / radius;
            const float nearness = std::max(0.0f, 1 - glm::dot(away, away));
            // Lifting by a share of what is still dark leaves no ring where one channel is full.
            Vec3& texel = texels[y * Lighting::mapSize.x + x];
            // A texel at 0.4 given a share of 0.5 rises to 0.7; the cap on the share keeps it from
            // passing 1.
            texel += (1.0f - texel) * glm::min(strength * (nearness * nearness), 1.0f);
        }
    }
}

} // namespace

Lighting Lighting::Of(const Bounds& view) {
    const Vec3 ambient = Ambient();
    Lighting lighting{.ambient = {ambient.r, ambient.g, ambient.b}};
    if (ambient == Vec3(1)) {
        return lighting;
    }
    std::vector<Vec3> texels;
    for (const Ref<Light>& light : Light::All()) {
        if (light->Kind() == LightKind::Point && light->Intensity() > 0 && ReachOf(*light).Overlaps(view)) {
            // Only the first light fills the map with ambient; later calls find the size unchanged
            // and keep the glow added so far.
            texels.resize(mapSize.x * mapSize.y, ambient);
            AddGlow(texels, view, ReachOf(*light), StrengthOf(*light));
        }
    }
    if (!texels.empty()) {
        std::ranges::transform(texels, lighting.map.emplace(mapSize).Pixels().begin(),
                               [](Vec3 light) { return Pixel::From({light.r, light.g, light.b}); });
    }
    return lighting;
}

} // namespace engine
