#pragma once

#include <array>
#include <vector>

#include "engine/render/Bitmap.hpp"

namespace engine {

/// One corner of a drawn triangle, as the shaders read it.
struct Vertex {
    /// In pixels of the target.
    Vec2 position;
    /// z is the layer of the texture.
    Vec3 uv;
    /// Multiplied by its alpha; with no alpha it adds light.
    Pixel color;
    /// A texel is multiplied by x and has y added, which turns a distance into coverage. z is 1 where lit.
    /// w is 1 where only the texel's alpha counts, so that the picture shows as a shape in the colour alone.
    Vec4 reading;
};

enum class Program { Plain, Mask, Grey, Reveal, Fade };

enum class Stencil { Ignore, Clear, Write, Inside, Outside };

/// All that a draw call sets, apart from its picture's texture.
struct DrawSettings {
    Program program = Program::Plain;
    bool readsLightMap = false;
    Stencil stencil = Stencil::Ignore;
    int stencilValue = 0;
    uint32_t patternTexture = 0;
    /// What they mean is written beside each program.
    std::array<Vec4, 5> values{};

    bool operator==(const DrawSettings&) const = default;
};

/// One view's triangles, in as few draw calls as their settings allow.
class Batch {
public:
    struct Call {
        DrawSettings settings;
        uint32_t texture = 0;
        size_t firstIndex = 0;
        size_t indexCount = 0;
    };

    /// How far the batch had come, to go back to.
    struct Mark {
        size_t vertexCount = 0;
        size_t indexCount = 0;
        size_t callCount = 0;
        size_t lastCallIndexCount = 0;
        DrawSettings settings;
        bool lastCallHasSettings = false;
    };

    void Clear();
    Mark Marked() const;
    /// Forgets all that was added after the mark was taken.
    void GoBackTo(const Mark& mark);
    /// Holds for the polygons that follow.
    void Use(const DrawSettings& newSettings);
    void ClearStencil();
    /// The caller fills in the corners of this convex polygon.
    Vertex* AddPolygon(uint32_t texture, size_t cornerCount);

    std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
    std::span<const uint32_t> Indices() const { return {indices.data(), indexCount}; }
    const std::vector<Call>& Calls() const { return calls; }

private:
    // These two only grow; the counts say how much is in use.
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    size_t vertexCount = 0;
    size_t indexCount = 0;
    std::vector<Call> calls;
    DrawSettings settings;
    bool lastCallHasSettings = false;
};

} // namespace engine
