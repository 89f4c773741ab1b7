#include "apps/driver/LitterSight.hpp"

#include "apps/driver/Areas.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/pickups/litter/Litter.hpp"

#include <fmt/format.h>

namespace driver {

std::optional<engine::Bounds> LitterArea(const engine::Node& piece) {
    const std::optional<engine::Bounds> painted = PaintedArea(piece);
    return painted ? painted : DrawnArea(piece);
}

// She is judged by where she is touched and the piece by what it paints, as a bubble over a figure is: the
// clear margins of her pictures and of the piece's, and her own bubble above her, cover nothing of it.
std::optional<std::string> LitterBehind(const engine::Node& piece, const engine::Bounds& area,
                                        const std::vector<engine::Ref<engine::Node>>& bodies) {
    constexpr float muchOfIt = 0.15f;
    const float whole = area.Size().x * area.Size().y;
    for (const engine::Ref<engine::Node>& body : bodies) {
        const std::optional<engine::Bounds> figure = AimedArea(*body);
        const engine::Vec2 by = figure ? OverlapSize(*figure, area) : engine::Vec2(0);
        if (by.x * by.y > muchOfIt * whole && DrawnOver(*body, piece).value_or(false)) {
            return fmt::format("{} lies behind {}, by {:.0f} x {:.0f} pixels", piece.Path(), body->Path(),
                               by.x, by.y);
        }
    }
    return std::nullopt;
}

std::vector<std::string> LitterHiddenBy(const engine::Node& figure) {
    const std::vector<engine::Ref<engine::Node>> body{
        engine::Ref<engine::Node>(&const_cast<engine::Node&>(figure))};
    std::vector<std::string> hidden;
    for (const auto& litter : engine::FindAllInScene<trovelle::Litter>()) {
        const engine::Node& piece = litter->GetNode();
        const std::optional<engine::Bounds> area =
            piece.ActiveInHierarchy() ? LitterArea(piece) : std::nullopt;
        if (const auto behind = area ? LitterBehind(piece, *area, body) : std::nullopt) {
            hidden.push_back(*behind);
        }
    }
    return hidden;
}

} // namespace driver
