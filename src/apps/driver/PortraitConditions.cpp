#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Opacity.hpp"
#include "apps/driver/Target.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"

#include <fmt/format.h>

#include <ranges>

// Whether the world shows around a speaker's head where it rises above the disc of the say window: a lamp
// post or a roof that shows there reads as growing out of the speaker, whatever the zone or the screen.
namespace driver {
namespace {

using namespace engine;

/// Points judged each way over the part of a thing that lies beside the head.
constexpr int samples = 12;

/// Where the head rises above the disc, with a margin around it; none when the figure stays within the disc.
std::optional<Bounds> AboveDisc(const Bounds& figure, const Bounds& disc) {
    // Beside the disc's own top the world shows as around any frame; only what comes near the head counts.
    const float margin = ScreenArea().Size().y / 36;
    const Bounds band{{figure.min.x - margin, disc.max.y + margin},
                      {figure.max.x + margin, figure.max.y + margin}};
    if (band.Size().y <= 0) {
        return std::nullopt;
    }
    return band;
}

/// A point of the sprite's part within the band that no picture of the interface hides; none when all are
/// hidden.
std::optional<Vec2> ShownPoint(const Bounds& part, const std::vector<Cover>& covers, Opacity& opacity) {
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            const Vec2 step((column + 0.5f) / samples, (row + 0.5f) / samples);
            const Vec2 point = part.min + part.Size() * step;
            const auto hides = [&](const Cover& cover) { return opacity.Hides(cover, point); };
            if (std::ranges::none_of(covers, hides)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

const Condition headClear("head clear TARGET above TARGET", [](Arguments& words) -> Condition::Check {
    const Target figure(words);
    if (!words.Skip("above")) {
        throw Failure("write: head clear FIGURE above DISC");
    }
    const Target disc(words);
    return [figure, disc]() -> std::optional<std::string> {
        const DrawOrder::Hold order;
        const auto figures = figure.Matches();
        const auto discs = disc.Matches();
        const std::optional<Bounds> figureArea = figures.empty() ? std::nullopt : DrawnArea(*figures.front());
        const std::optional<Bounds> discArea = discs.empty() ? std::nullopt : DrawnArea(*discs.front());
        if (!figureArea || !discArea) {
            return "no figure stands on a disc";
        }
        const std::optional<Bounds> band = AboveDisc(*figureArea, *discArea);
        if (!band) {
            return std::nullopt;
        }
        const std::vector<Cover> covers = Covers();
        Opacity opacity;
        // Every drawable of the world counts, a lamp's as much as a sprite's, and the ground too, front first
        // so that a lamp is named before the grass behind it; what the interface draws does not.
        const std::vector<DrawItem> items = DrawOrder::Sort();
        for (const DrawItem& item : std::views::reverse(items)) {
            const Node& node = item.drawable->GetNode();
            const std::optional<Bounds> area = Canvas::RootOf(node) ? std::nullopt : DrawnArea(node);
            const Bounds part{glm::max(area ? area->min : Vec2(0), band->min),
                              glm::min(area ? area->max : Vec2(0), band->max)};
            if (!area || part.Size().x <= 0 || part.Size().y <= 0) {
                continue;
            }
            if (const std::optional<Vec2> point = ShownPoint(part, covers, opacity)) {
                return fmt::format("{} shows beside the head of {} at {:.0f},{:.0f}", node.Path(),
                                   figures.front()->Path(), point->x, point->y);
            }
        }
        return std::nullopt;
    };
});

} // namespace
} // namespace driver
