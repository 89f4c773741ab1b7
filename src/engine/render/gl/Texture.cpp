/*
 * Creates array textures, uploads pictures into their layers, and pairs a one-layer texture with a
 * stencil buffer so that it can be drawn into and read back. Creating, writing and reading leave
 * their objects bound, so callers must bind what they need afterwards.
 */
#include "engine/render/gl/Texture.hpp"

#include <GLES3/gl3.h>

namespace engine {

Texture::Texture(Vec2i size, int layers) : size(size), layers(layers) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    glTexStorage3D(GL_TEXTURE_2D_ARRAY, 1, GL_RGBA8, size.x, size.y, layers);
    // The default filter expects smaller mipmap levels, and with just one level the texture would
    // be incomplete.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &id);
}

void Texture::Write(Vec2i lowerLeft, const Bitmap& bitmap, int layer) {
    glBindTexture(GL_TEXTURE_2D_ARRAY, id);
    // The pixels go up unconverted, and the rectangle must lie within the layer.
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, lowerLeft.x, lowerLeft.y, layer, bitmap.Size().x, bitmap.Size().y,
                    1, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
}

RenderTarget::RenderTarget(Vec2i size) : texture(size) {
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture.Id(), 0, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
}

Bitmap RenderTarget::Read() const {
    Bitmap bitmap(texture.Size());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, bitmap.Size().x, bitmap.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels().data());
    for (Pixel& pixel : bitmap.Pixels()) {
        // Undoes the multiplication by alpha: 64 at alpha 128 becomes 127. Alpha 0 would divide by
        // zero and 255 changes nothing; the cap keeps a channel above its alpha from overflowing
        // the byte.
        if (pixel.a != 0 && pixel.a != 255) {
            for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
                *channel = std::min(*channel * 255 / pixel.a, 255);
            }
        }
    }
    return bitmap;
}

} // namespace engine
