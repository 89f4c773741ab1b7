#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Target.hpp"
#include "engine/render/DrawOrder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/neighbours/characters/BaseCharacterInteraction.hpp"
#include "game/rooms/items/PlaceableDecorationItemController.hpp"

#include <fmt/format.h>

// Whether what marks a place of a room reads as its own, and not as the furniture's before it.
namespace driver {
namespace {

using namespace trovelle;

/// A sprite of a piece of furniture that rests in a room; those who sit or lie on it are not the piece.
bool IsFurniture(const engine::Node& drawn) {
    const auto piece = drawn.GetComponentInParent<PlaceableDecorationItemController>();
    return piece && piece->Placed() && drawn.GetComponent<engine::SpriteRenderer>() &&
           !drawn.GetComponentInParent<BaseCharacterInteraction>();
}

const Condition clearOfFurniture("clear of furniture TARGET", [](Arguments& words) -> Condition::Check {
    const Target target(words);
    return [target]() -> std::optional<std::string> {
        const engine::DrawOrder::Hold order;
        const auto matches = target.Matches();
        if (matches.empty()) {
            return "nothing of that name is about";
        }
        for (const auto& node : matches) {
            if (const auto over = DrawnOverAny(*node, IsFurniture)) {
                return fmt::format("{} is drawn over {}", over->Path(), node->Path());
            }
        }
        return std::nullopt;
    };
});

} // namespace
} // namespace driver
