/*
 * Owns the vertex array, the buffers and the linked programs behind batch drawing, and cannot be
 * copied because the destructor deletes them.
 */
#pragma once

#include <map>

#include "engine/render/gl/Batch.hpp"

namespace engine {

/// Hands batches to the graphics device.
class Pipeline {
public:
    /// Framebuffer 0 is the window.
    struct Target {
        uint32_t framebuffer = 0;
        Vec2i size{0};
        Color background;
    };

    Pipeline();
    ~Pipeline();
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;

    void Draw(const Batch& batch, const Target& target, uint32_t lightMap);
    void Finish();

private:
    struct Compiled {
        uint32_t id = 0;
        // GL's own mark for a uniform that the program lacks.
        int targetSize = -1;
        int values = -1;
    };

    const Compiled& ProgramFor(const DrawSettings& settings);
    void Run(const Batch::Call& call, Vec2 targetSize);

    uint32_t vertexArray = 0;
    uint32_t vertexBuffer = 0;
    uint32_t indexBuffer = 0;
    // Filled on demand; the flag tells whether the program reads the light map.
    std::map<std::pair<Program, bool>, Compiled> programs;
};

} // namespace engine
