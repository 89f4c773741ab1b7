#pragma once

#include "engine/scene/Component.hpp"

namespace engine {

class Bitmap;
class Material;
class Picture;

/// An orthographic view of the world, centred on its node. Screen points are pixels and viewport points run
/// from 0 to 1, both from the lower left.
class Camera : public Component {
public:
    /// The one that draws to the screen: the last enabled camera that has no texture. May be empty.
    static Ref<Camera> Main();
    /// All that are enabled.
    static const std::vector<Ref<Camera>>& All();

    /// Half the visible height, in world units.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float value) { size = value; }
    Color Background() const { return background; }
    void SetBackground(Color color) { background = color; }

    Vec2i PixelSize() const;
    float Aspect() const;
    float UnitsPerPixel() const;
    Bounds VisibleBounds() const { return VisibleBounds(Aspect()); }
    Bounds VisibleBounds(float aspect) const;

    Vec2 ScreenToWorld(Vec2 pixels) const { return ViewportToWorld(ScreenToViewport(pixels)); }
    Vec2 WorldToScreen(Vec2 world) const { return ViewportToScreen(WorldToViewport(world)); }
    Vec2 ViewportToWorld(Vec2 viewport) const;
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ScreenToViewport(Vec2 pixels) const { return pixels / Vec2(PixelSize()); }
    Vec2 ViewportToScreen(Vec2 viewport) const { return viewport * Vec2(PixelSize()); }

    /// Whether it draws what is on nodes of this layer (Node::Layer).
    bool Sees(const std::string& layer) const;

    /// A Fade material that is laid over all that the screen shows.
    void SetFade(Ref<Material> material);
    Ref<Material> Fade() const { return fade; }

    /// With a size, it draws into Texture() instead of the screen, leaving out the screen's canvases.
    void SetTextureSize(Vec2i pixels);
    bool HasTexture() const { return textureSize.x > 0 && textureSize.y > 0; }
    Ref<Picture> Texture();
    /// Draws its view once, without the screen's canvases, even while it is disabled.
    Bitmap Capture(Vec2i pixels) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ReleaseTexture();

    float size = 5;
    Color background = Color::Black();
    Vec2i textureSize{0};
    /// Empty for all.
    std::vector<std::string> layers;
    std::vector<std::string> hiddenLayers;
    Ref<Material> fade;
    Ref<Picture> texture;

    DESCRIBED(Camera);
};

} // namespace engine
