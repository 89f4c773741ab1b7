#include "engine/render/gl/Shaders.hpp"

namespace engine {
namespace {

constexpr std::string_view vertexShader = R"(#version 300 es
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 cornerUv;
layout(location = 2) in vec4 cornerColor;
layout(location = 3) in vec4 cornerReading;
out vec2 uv;
flat out float layer;
out vec2 viewport;
out vec4 color;
flat out vec4 reading;
void main() {
    uv = cornerUv.xy;
    layer = cornerUv.z;
    color = cornerColor;
    reading = cornerReading;
    viewport = position / targetSize;
    gl_Position = vec4(viewport * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view fragmentStart = R"(#version 300 es
precision highp float;
uniform highp sampler2DArray picture;
uniform highp sampler2DArray lightMap;
uniform highp sampler2DArray pattern;
uniform vec4 values[5];
in vec2 uv;
flat in float layer;
in vec2 viewport;
in vec4 color;
flat in vec4 reading;
out vec4 result;
void main() {
    vec4 texel = clamp(texture(picture, vec3(uv, layer)) * reading.x + reading.y, 0.0, 1.0);
    result = mix(texel, texel.aaaa, reading.w) * color;
)";

constexpr std::string_view lighting = R"(
    result.rgb *= mix(vec3(1.0), texture(lightMap, vec3(viewport, 0.0)).rgb, reading.z);
)";

// 0: x is the least alpha that counts.
constexpr std::string_view mask = R"(
    if (texel.a < values[0].x) {
        discard;
    }
)";

constexpr std::string_view grey = R"(
    result.rgb = vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114)));
)";

// 0: the origin in pixels, and one over the size of the bounds. 1: x is the radius.
constexpr std::string_view reveal = R"(
    float away = length((gl_FragCoord.xy - values[0].xy) * values[0].zw);
    result *= clamp((values[1].x - away) * 25.0, 0.0, 1.0);
)";

// 0 and 1: where the two pictures lie in the atlas; the first on the vertices' layer. 2: how often each fits
// across. 3: the colour. 4: the threshold, the width of the soft border, 1 to turn the transition picture
// round, and the layer of the second picture.
constexpr std::string_view fade = R"(
    vec2 centred = clamp((viewport - 0.5) * values[2].xy + 0.5, 0.0, 1.0);
    float moment = texture(picture, vec3(values[0].xy + centred * values[0].zw, layer)).r;
    moment = mix(moment, 1.0 - moment, values[4].z);
    float cover = clamp((values[4].x * (1.0 + values[4].y) - moment) / values[4].y, 0.0, 1.0);
    result = texture(pattern, vec3(values[1].xy + fract(viewport * values[2].zw) * values[1].zw, values[4].w)) *
             values[3] * cover;
)";

std::string_view BodyOf(Program program) {
    switch (program) {
        case Program::Plain:
            return "";
        case Program::Mask:
            return mask;
        case Program::Grey:
            return grey;
        case Program::Reveal:
            return reveal;
        case Program::Fade:
            return fade;
    }
    return "";
}

} // namespace

std::string VertexShaderText() {
    return std::string(vertexShader);
}

std::string FragmentShaderText(Program program, bool readsLightMap) {
    return fmt::format("{}{}{}}}\n", fragmentStart, BodyOf(program), readsLightMap ? lighting : "");
}

} // namespace engine
