#pragma once

#include "engine/render/Bitmap.hpp"

namespace engine {

/// Smoothly filtered pixels on the graphics device, with their colours multiplied by their alpha.
class Texture {
public:
    explicit Texture(Vec2i size);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint32_t Id() const { return id; }
    Vec2i Size() const { return size; }
    void Write(Vec2i lowerLeft, const Bitmap& bitmap);

private:
    uint32_t id = 0;
    Vec2i size;
};

/// A texture to draw into, with a stencil buffer.
class RenderTarget {
public:
    explicit RenderTarget(Vec2i size);
    ~RenderTarget();

    const Texture& GetTexture() const { return texture; }
    uint32_t Framebuffer() const { return framebuffer; }
    /// With straight alpha again.
    Bitmap Read() const;

private:
    Texture texture;
    uint32_t framebuffer = 0;
    uint32_t stencil = 0;
};

} // namespace engine
