#include "engine/render/Renderer.hpp"

#include "engine/base/ThreadTime.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/gl/Atlas.hpp"
#include "engine/render/gl/Pipeline.hpp"
#include "engine/render/gl/Texture.hpp"
#include "engine/render/gl/ViewRecorder.hpp"

namespace engine {
namespace {

constexpr uint32_t windowFramebuffer = 0;
/// The density at which a picture is read ahead: one texel a pixel, which brings its smaller copies too.
constexpr float fullSize = 1;

Renderer* current = nullptr;

View ScreenView() {
    return {Camera::Main().Get(), Screen::Size(), true};
}

Color BackgroundOf(const View& view) {
    const Color background = view.camera ? view.camera->Background() : Color::Black();
    return view.isScreen ? background.WithAlpha(1) : background;
}

} // namespace

/// All that lives on the graphics device.
struct Renderer::Device {
    /// A camera's picture, and the texture that it shows.
    struct CameraTexture {
        Ref<Picture> picture;
        std::unique_ptr<RenderTarget> target;
    };

    /// Draws the cameras that have textures, and then the view that may show them.
    RenderStats Draw(const View& view, uint32_t framebuffer) {
        stats = {};
        atlas.StartFrame();
        CountAsOwnTime([&] { atlas.AddForeseen(); });
        const std::vector<DrawItem>* items = nullptr;
        CountAsOwnTime([&] { items = &DrawOrder::Sort(); });
        std::erase_if(cameraTextures, [](const CameraTexture& texture) { return !texture.picture; });
        for (const CameraTexture& texture : cameraTextures) {
            atlas.Redirect(*texture.picture, texture.target->GetTexture());
        }
        for (const Ref<Camera>& camera : Camera::All()) {
            if (camera->HasTexture()) {
                DrawView({camera.Get(), camera->PixelSize()}, TargetOf(camera->Texture()).Framebuffer(),
                         *items);
            }
        }
        DrawView(view, framebuffer, *items);
        stats.atlasPages = atlas.PageCount();
        return stats;
    }

    const RenderTarget& TargetOf(Ref<Picture> picture) {
        const auto found = std::ranges::find(cameraTextures, picture, &CameraTexture::picture);
        if (found != cameraTextures.end()) {
            return *found->target;
        }
        cameraTextures.push_back({picture, std::make_unique<RenderTarget>(picture->PixelSize())});
        atlas.Redirect(*picture, cameraTextures.back().target->GetTexture());
        return *cameraTextures.back().target;
    }

    void DrawView(View view, uint32_t framebuffer, const std::vector<DrawItem>& items) {
        if (view.isScreen) {
            view.earlierWidth = screenWidth;
        }
        std::optional<ViewRecorder> recorder;
        CountAsOwnTime([&] {
            Record(view, items, recorder);
            // A picture that found no room drew nothing. With the atlas started afresh, all that the view
            // draws is read again, and has room.
            if (atlas.IsOverfull()) {
                atlas.StartAfresh();
                Record(view, items, recorder);
            }
            atlas.ReadForeseen();
        });
        if (view.isScreen) {
            screenWidth = recorder->WorldWidth();
        }
        if (const auto& map = recorder->GetLighting().map) {
            lightMap.Write(Vec2i(0), *map);
        }
        pipeline.Draw(batch, {framebuffer, view.pixels, BackgroundOf(view)}, lightMap.Id());
        stats.drawCalls += static_cast<int>(batch.Calls().size());
        stats.triangles += static_cast<int>(batch.Indices().size() / 3);
    }

    void Record(const View& view, const std::vector<DrawItem>& items, std::optional<ViewRecorder>& recorder) {
        atlas.DeferReading(true);
        atlas.StandIn(view.live);
        recorder.emplace(view, atlas, batch).Record(items);
        atlas.DeferReading(false);
        // What was still to be read is there now, and the view is recorded again with it from the first item
        // that wanted any of it.
        if (atlas.ReadDeferred()) {
            recorder->RecordRest(items);
        }
        atlas.StandIn(false);
    }

    /// Handing pixels to the graphics driver is the driver's work, and counts as little as drawing does.
    template <class Work>
    void CountAsOwnTime(Work work) {
        const double start = ThreadSeconds() - atlas.UploadSeconds();
        work();
        stats.ownSeconds += ThreadSeconds() - atlas.UploadSeconds() - start;
    }

    Atlas atlas;
    Pipeline pipeline;
    Batch batch;
    Texture lightMap{Lighting::mapSize};
    std::vector<CameraTexture> cameraTextures;
    RenderStats stats;
    /// The width of the world that the screen showed in the last frame.
    float screenWidth = 0;
};

Renderer::Renderer(std::function<void()> prepareContext) : prepareContext(std::move(prepareContext)) {
    current = this;
}

Renderer::~Renderer() {
    if (current == this) {
        current = nullptr;
    }
}

Renderer* Renderer::Current() {
    return current;
}

Renderer::Device& Renderer::GetDevice() {
    if (!device) {
        if (prepareContext) {
            prepareContext();
        }
        device = std::make_unique<Device>();
    }
    for (const Ref<Picture>& picture : std::exchange(readAhead, {})) {
        if (picture) {
            device->atlas.Foresee(*picture, fullSize);
        }
    }
    return *device;
}

void Renderer::ReadAhead(Ref<Picture> picture) {
    readAhead.push_back(std::move(picture));
}

void Renderer::DrawFrame() {
    View view = ScreenView();
    view.live = true;
    stats = GetDevice().Draw(view, windowFramebuffer);
}

void Renderer::Finish() {
    GetDevice().pipeline.Finish();
}

Bitmap Renderer::CaptureScreen() {
    Device& graphics = GetDevice();
    const RenderTarget target(Screen::Size());
    stats = graphics.Draw(ScreenView(), target.Framebuffer());
    return target.Read();
}

Bitmap Renderer::Capture(const Camera& camera, Vec2i pixels) {
    Device& graphics = GetDevice();
    const RenderTarget target(glm::max(pixels, 1));
    graphics.Draw({&camera, target.GetTexture().Size()}, target.Framebuffer());
    return target.Read();
}

} // namespace engine
