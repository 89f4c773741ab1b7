/*
 * Stores a shader's named values in one map per type and looks them up with a fallback, so reading
 * a name that was never set neither fails nor adds an entry.
 */
#include "engine/render/Material.hpp"

#include "engine/Describe.hpp"
#include "engine/render/Picture.hpp"

namespace engine {
namespace {

template <class Map, class T>
T ValueOr(const Map& values, std::string_view name, T fallback) {
    // The maps compare with std::less<>, so a string_view is looked up without building a
    // std::string.
    const auto found = values.find(name);
    return found == values.end() ? fallback : found->second;
}

} // namespace

DESCRIBE(Material, DataAsset) {
    type.Field("shader", &Material::shader);
    type.Field("floats", &Material::floats);
    type.Field("vectors", &Material::vectors);
    type.Field("colors", &Material::colors);
    type.Field("pictures", &Material::pictures);
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return ValueOr(floats, name, fallback);
}

Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    return ValueOr(vectors, name, fallback);
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    return ValueOr(colors, name, fallback);
}

Ref<Picture> Material::GetPicture(std::string_view name) const {
    return ValueOr(pictures, name, Ref<Picture>());
}

// Replaces the maps whole: a value that the other material lacks is gone afterwards, not kept. A
// new field must be added here too, or copies will miss it.
void Material::CopyFrom(const Material& other) {
    shader = other.shader;
    floats = other.floats;
    vectors = other.vectors;
    colors = other.colors;
    pictures = other.pictures;
}

} // namespace engine
