#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/DataAsset.hpp"
#include "engine/base/Enum.hpp"
#include "engine/base/Math.hpp"

namespace engine {

class Picture;

/// The ways of drawing. docs/drawing.md lists the values that each one reads.
NAMED_ENUM(Shader, Plain, Outline, Silhouette, Grey, Reveal, Fade);

/// A shader and its named values. Every drawable that has one other than Plain costs a draw call.
class Material final : public DataAsset {
public:
    Shader GetShader() const { return shader; }
    void SetShader(Shader value) { shader = value; }

    // A value that was never set reads as the fallback.
    float GetFloat(std::string_view name, float fallback = 0) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = Vec4(0)) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    Ref<Picture> GetPicture(std::string_view name) const;
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetVector(const std::string& name, Vec4 value) { vectors[name] = value; }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    void SetPicture(const std::string& name, Ref<Picture> value) { pictures[name] = value; }
    /// How many times a picture fits across the screen; once by default.
    Vec2 GetPictureScale(const std::string& name) const { return GetVector(name + "_Scale", Vec4(1)); }
    void SetPictureScale(const std::string& name, Vec2 scale) {
        SetVector(name + "_Scale", Vec4(scale, 0, 0));
    }

    void CopyFrom(const Material& other);

private:
    template <class T>
    using Values = std::map<std::string, T, std::less<>>;

    Shader shader = Shader::Plain;
    Values<float> floats;
    Values<Vec4> vectors;
    Values<Color> colors;
    Values<Ref<Picture>> pictures;

    DESCRIBED(Material);
};

} // namespace engine
