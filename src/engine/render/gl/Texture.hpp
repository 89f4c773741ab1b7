#pragma once

#include "engine/render/Bitmap.hpp"

namespace engine {

/// Smoothly filtered pixels on the graphics device, with their colours multiplied by their alpha, in layers
/// of one size. A draw call reads from any layer of its texture, so pictures on different layers of one
/// texture are drawn together.
class Texture {
public:
    explicit Texture(Vec2i size, int layers = 1);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    uint32_t Id() const { return id; }
    Vec2i Size() const { return size; }
    int Layers() const { return layers; }
    void Write(Vec2i lowerLeft, const Bitmap& bitmap, int layer = 0);

private:
    uint32_t id = 0;
    Vec2i size;
    int layers = 1;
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
