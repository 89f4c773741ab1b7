#pragma once

#include <functional>
#include <memory>

#include "engine/render/Bitmap.hpp"
#include "engine/scene/Ref.hpp"

#include <vector>

namespace engine {

class Camera;
class Picture;

/// What the last frame took.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int atlasPages = 0;
    /// Sorting and batching, without the time inside the graphics driver.
    double ownSeconds = 0;
};

/// Draws the scenes. Make one after the Window, and destroy it first. It touches the graphics device only
/// once it is asked to draw.
class Renderer {
public:
    /// The function runs just before that, for a program that opens its window only when it must.
    explicit Renderer(std::function<void()> prepareContext = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Null when the program has none.
    static Renderer* Current();

    /// Draws into the window, at Screen::Size.
    void DrawFrame();
    /// Waits until the device has really drawn it, for measuring.
    void Finish();
    const RenderStats& Stats() const { return stats; }
    /// Has a picture read at its full size on other threads, and put where drawing finds it, while the next
    /// frames are drawn: for a backdrop that takes longer to read than a frame lasts, so that the frame which
    /// first shows it does not wait for it.
    void ReadAhead(Ref<Picture> picture);

    /// Draws a frame and reads it back.
    Bitmap CaptureScreen();
    Bitmap Capture(const Camera& camera, Vec2i pixels);

private:
    struct Device;

    Device& GetDevice();

    std::function<void()> prepareContext;
    std::unique_ptr<Device> device;
    /// Those to read ahead once drawing begins: a program may draw its first frame after it has asked.
    std::vector<Ref<Picture>> readAhead;
    RenderStats stats;
};

} // namespace engine
