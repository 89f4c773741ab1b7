/*
 * Keeps the shared list of enabled lights that other code reads through Light::All: a light
 * appends itself when enabled and erases itself when disabled, so the order is that of enabling.
 */
#include "engine/render/Light.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"

namespace engine {
namespace {

Global<std::vector<Ref<Light>>> enabledLights;

} // namespace

DESCRIBE(Light, Component) {
    type.Field("kind", &Light::kind);
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("radius", &Light::radius);
}

const std::vector<Ref<Light>>& Light::All() {
    return *enabledLights;
}

void Light::OnEnable() {
    enabledLights->push_back(this);
}

void Light::OnDisable() {
    std::erase(*enabledLights, this);
}

} // namespace engine
