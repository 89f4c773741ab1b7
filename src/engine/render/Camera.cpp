/*
 * Maps points between the world and the viewport through a visible rectangle, worked out at each
 * call from the node's position, the size and the aspect. Enabled cameras stand in one shared list
 * in the order they were enabled, which decides the main one. A camera's texture is made when
 * first asked for, and released when its size is set anew or the camera is destroyed.
 */
#include "engine/render/Camera.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Global.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Picture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/SceneChanges.hpp"

namespace engine {
namespace {

// The least half height of a view: a size of zero or below still shows 0.002 units, so
// WorldToViewport has a height to divide by.
constexpr float smallestSize = 0.001f;

Global<std::vector<Ref<Camera>>> enabledCameras;

} // namespace

DESCRIBE(Camera, Component) {
    type.Field("size", &Camera::size);
    type.Field("background", &Camera::background);
    type.Field("textureSize", &Camera::textureSize);
    type.Field("layers", &Camera::layers);
    type.Field("hiddenLayers", &Camera::hiddenLayers);
    type.Field("fade", &Camera::fade);
}

Ref<Camera> Camera::Main() {
    const auto found = std::find_if(All().rbegin(), All().rend(),
                                    [](Ref<Camera> camera) { return camera && !camera->HasTexture(); });
    return found == All().rend() ? Ref<Camera>() : *found;
}

const std::vector<Ref<Camera>>& Camera::All() {
    return *enabledCameras;
}

Vec2i Camera::PixelSize() const {
    return HasTexture() ? textureSize : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 pixels = PixelSize();
    return pixels.x / pixels.y;
}

float Camera::UnitsPerPixel() const {
    return VisibleBounds().Size().y / static_cast<float>(PixelSize().y);
}

Bounds Camera::VisibleBounds(float aspect) const {
    const Vec2 centre = GetNode().Position();
    const Vec2 half = Vec2(aspect, 1) * std::max(size, smallestSize);
    return {centre - half, centre + half};
}

Vec2 Camera::ViewportToWorld(Vec2 viewport) const {
    const Bounds view = VisibleBounds();
    return view.min + viewport * view.Size();
}

Vec2 Camera::WorldToViewport(Vec2 world) const {
    const Bounds view = VisibleBounds();
    return (world - view.min) / view.Size();
}

bool Camera::Sees(const std::string& layer) const {
    const auto isIn = [&](const auto& list) { return std::ranges::find(list, layer) != list.end(); };
    // A layer named in both lists is not drawn, since the hidden list wins.
    return (layers.empty() || isIn(layers)) && !isIn(hiddenLayers);
}

void Camera::SetFade(Ref<Material> material) {
    fade = material;
}

void Camera::SetTextureSize(Vec2i pixels) {
    if (pixels != textureSize) {
        // Whether it has a texture decides which camera is the main one.
        SceneChanges::Note();
        ReleaseTexture();
        textureSize = pixels;
    }
}

Ref<Picture> Camera::Texture() {
    // An existing picture is returned without a look at its size, so a new size relies on
    // SetTextureSize releasing the old one.
    if (!texture && HasTexture()) {
        texture = Picture::Create(Bitmap(textureSize));
    }
    return texture;
}

Bitmap Camera::Capture(Vec2i pixels) const {
    Renderer* renderer = Renderer::Current();
    // Without a renderer the caller still gets a bitmap of the size it asked for, filled with the
    // background.
    return renderer ? renderer->Capture(*this, pixels) : Bitmap(pixels, Pixel::From(background));
}

void Camera::OnEnable() {
    // A camera that is disabled and enabled again goes to the end, where Main looks first.
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, this);
}

void Camera::OnDestroy() {
    ReleaseTexture();
}

void Camera::ReleaseTexture() {
    if (texture) {
        texture->Release();
    }
}

} // namespace engine
