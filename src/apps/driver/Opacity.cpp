#include "apps/driver/Opacity.hpp"

#include "apps/driver/Areas.hpp"
#include "engine/render/Picture.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Canvas.hpp"

namespace driver {
namespace {

using namespace engine;

/// Alpha from which a pixel of the interface hides what lies behind it.
constexpr uint8_t opaqueAlpha = 242;
/// Points judged each way over an area.
constexpr int samples = 12;

/// A rectangle of the node's own space in pixels, not cut off by the edge of the screen.
Bounds OnScreen(const Node& node, const Bounds& local) {
    return {Canvas::WorldToScreen(node, node.LocalToWorld({local.min, 0})),
            Canvas::WorldToScreen(node, node.LocalToWorld({local.max, 0}))};
}

} // namespace

std::vector<Cover> Covers() {
    std::vector<Cover> covers;
    for (const Ref<Image>& image : FindAllInScene<Image>()) {
        const Ref<Canvas> canvas = Canvas::RootOf(image->GetNode());
        if (!canvas || canvas->Mode() != CanvasMode::Overlay || image->IsBlank() ||
            image->GetColor().a < 0.95f) {
            continue;
        }
        if (const std::optional<Bounds> drawn = DrawnArea(image->GetNode())) {
            covers.push_back({image, *drawn});
        }
    }
    return covers;
}

bool Opacity::Hides(const Cover& cover, Vec2 point) {
    return AlphaAt(cover, point) >= opaqueAlpha;
}

uint8_t Opacity::AlphaAt(const Cover& cover, Vec2 point) {
    constexpr uint8_t solid = 255;
    if (!cover.area.Contains(point)) {
        return 0;
    }
    const Ref<Picture> picture = cover.image->GetPicture();
    const std::optional<Bounds> whole = cover.image->WholePictureBounds();
    // A plain block, or a panel sliced from its border, is held to be solid over all its rectangle.
    if (!picture || !whole) {
        return solid;
    }
    const Bitmap& pixels = Pixels(*picture);
    if (pixels.Size().x == 0 || pixels.Size().y == 0) {
        return solid;
    }
    const Bounds shown = OnScreen(cover.image->GetNode(), *whole);
    if (!shown.Contains(point)) {
        return 0;
    }
    const Vec2 uv = (point - shown.min) / shown.Size();
    const int x = std::clamp(static_cast<int>(uv.x * pixels.Size().x), 0, pixels.Size().x - 1);
    const int y = std::clamp(static_cast<int>(uv.y * pixels.Size().y), 0, pixels.Size().y - 1);
    return pixels.At(x, y).a;
}

bool Opacity::HidesAny(const Cover& cover, const Bounds& area) {
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            const Vec2 step((column + 0.5f) / samples, (row + 0.5f) / samples);
            if (Hides(cover, area.min + area.Size() * step)) {
                return true;
            }
        }
    }
    return false;
}

const Bitmap& Opacity::Pixels(const Picture& picture) {
    auto found = read.find(&picture);
    if (found == read.end()) {
        found = read.emplace(&picture, picture.ReadPixels()).first;
    }
    return found->second;
}

} // namespace driver
