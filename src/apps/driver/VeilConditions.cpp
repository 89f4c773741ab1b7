#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Opacity.hpp"
#include "apps/driver/Signs.hpp"
#include "apps/driver/Target.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/ui/Image.hpp"

#include <fmt/format.h>

#include <ranges>

// How a soft picture of the interface, such as the light behind the speaker's portrait, lies over the world:
// its fading rim half over a bubble reads as cutting it, half over someone as fading her legs into the air,
// and a bubble hidden where the light shows nothing reads as gone for no reason.
namespace driver {
namespace {

using namespace engine;

/// Points judged each way over a sign.
constexpr int samples = 12;
/// From about a fifth a white veil over the world is plain to see.
constexpr uint8_t veilAlpha = 51;
/// From this the veil hides what lies behind it.
constexpr uint8_t hidingAlpha = 242;

/// How many of the points judged the cover veils, and how many it hides.
struct Veiling {
    int veiled = 0;
    int hidden = 0;
    int judged = 0;

    void Add(uint8_t alpha) {
        veiled += alpha >= veilAlpha ? 1 : 0;
        hidden += alpha >= hidingAlpha ? 1 : 0;
        ++judged;
    }
    /// Some of it shows veiled and some not, or all of it shows faintly.
    bool HalfVeiled() const { return veiled > 0 && hidden < judged; }
    /// Much of it shows veiled, more than a fiftieth, a shoe's worth of a figure: a few pixels of a hand at
    /// the rim's faint end are not seen to fade.
    bool MuchVeiled() const { return (veiled - hidden) * 50 > judged; }
};

Veiling VeilingOver(const Cover& cover, const Bounds& area, Opacity& opacity) {
    Veiling veiling;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            const Vec2 step((column + 0.5f) / samples, (row + 0.5f) / samples);
            veiling.Add(opacity.AlphaAt(cover, area.min + area.Size() * step));
        }
    }
    return veiling;
}

/// The veiling over what the figure paints, where no other picture of the interface hides it: the say window
/// and the portrait stand in front of the light.
Veiling VeilingOverFigure(const Cover& cover, const Node& figure, const std::vector<Cover>& covers,
                          Opacity& opacity) {
    const PaintedFigure painted(figure);
    Veiling veiling;
    if (!painted.Area()) {
        return veiling;
    }
    const auto behindOther = [&](Vec2 point) {
        return std::ranges::any_of(covers, [&](const Cover& other) {
            return other.image != cover.image && opacity.Hides(other, point);
        });
    };
    PaintedFigure::Count(*painted.Area(), PaintedFigure::Step(), [&](Vec2 point) {
        if (painted.Paints(point) && !behindOther(point)) {
            veiling.Add(opacity.AlphaAt(cover, point));
        }
        return false;
    });
    return veiling;
}

/// The first picture of the target's that shows, with where.
std::optional<Cover> LightOf(const Target& light) {
    for (const Ref<Node>& node : light.Matches()) {
        const Ref<Image> image = node->GetComponent<Image>();
        if (const std::optional<Bounds> area = image ? DrawnArea(*node) : std::nullopt) {
            return Cover{image, *area};
        }
    }
    return std::nullopt;
}

/// A condition on the soft light that the target names, judged while it shows.
Condition::Check UnderLight(Arguments& words,
                            std::function<std::optional<std::string>(const Cover&, Opacity&)> judge) {
    const Target light(words);
    return [light, judge]() -> std::optional<std::string> {
        const DrawOrder::Hold order;
        const std::optional<Cover> cover = LightOf(light);
        if (!cover) {
            return "no soft light shows";
        }
        Opacity opacity;
        return judge(*cover, opacity);
    };
}

// A sign wholly hidden is not read as cut; one that shows must show clear of the veil.
const Condition noSignHalfUnder("no sign half under TARGET", [](Arguments& words) {
    return UnderLight(words, [](const Cover& cover, Opacity& opacity) -> std::optional<std::string> {
        for (const Ref<Node>& sign : AllSigns()) {
            const std::optional<Bounds> area = sign->ActiveInHierarchy() ? DrawnArea(*sign) : std::nullopt;
            const Veiling veiling = area ? VeilingOver(cover, *area, opacity) : Veiling{};
            if (veiling.HalfVeiled()) {
                return fmt::format("{} lies under the rim of {}, {} of its {} points veiled", sign->Path(),
                                   cover.image->GetNode().Path(), veiling.veiled, veiling.judged);
            }
        }
        return std::nullopt;
    });
});

// A sign on the screen that draws nothing while it would draw were it not faded has been hidden; the light
// that hid it must lie over it, or the player loses a "!" that nothing covers.
const Condition noSignHiddenClear("no sign hidden clear of TARGET", [](Arguments& words) {
    return UnderLight(words, [](const Cover& cover, Opacity& opacity) -> std::optional<std::string> {
        for (const Ref<Node>& sign : AllSigns()) {
            const bool faded = sign->ActiveInHierarchy() && !DrawnArea(*sign);
            const std::optional<Bounds> area = faded ? UnfadedArea(*sign) : std::nullopt;
            if (area && VeilingOver(cover, *area, opacity).veiled == 0) {
                return fmt::format(
                    "{} is hidden at {:.0f},{:.0f} to {:.0f},{:.0f}, where {} veils none of it", sign->Path(),
                    area->min.x, area->min.y, area->max.x, area->max.y, cover.image->GetNode().Path());
            }
        }
        return std::nullopt;
    });
});

// Someone the light's heart hides wholly is not read as faded, nor one whom its rim leaves clear.
const Condition noFigureHalfUnder("no figure half under TARGET", [](Arguments& words) {
    return UnderLight(words, [](const Cover& cover, Opacity& opacity) -> std::optional<std::string> {
        const std::vector<Cover> covers = Covers();
        for (const Ref<Node>& figure : AllFigures()) {
            const Veiling veiling = VeilingOverFigure(cover, *figure, covers, opacity);
            if (veiling.MuchVeiled()) {
                return fmt::format("{} fades into the rim of {}, {} of its {} points veiled and {} hidden",
                                   figure->Path(), cover.image->GetNode().Path(), veiling.veiled,
                                   veiling.judged, veiling.hidden);
            }
        }
        return std::nullopt;
    });
});

} // namespace
} // namespace driver
