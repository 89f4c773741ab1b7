#include "apps/driver/Command.hpp"
#include "apps/driver/Footing.hpp"
#include "apps/driver/Target.hpp"
#include "engine/render/DrawOrder.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"

#include <fmt/format.h>

// Whether the characters seem to stand where they are put.
namespace driver {
namespace {

using namespace trovelle;

const Condition standsClear("stands clear TARGET", [](Arguments& words) -> Condition::Check {
    const Target target(words);
    return [target]() -> std::optional<std::string> {
        const engine::DrawOrder::Hold order;
        bool found = false;
        for (const auto& node : target.Matches()) {
            const auto character = node->GetComponent<CharacterDragingController>();
            if (!character) {
                continue;
            }
            found = true;
            if (auto where = StandsIn(*character)) {
                return where;
            }
        }
        return found ? std::nullopt : std::optional("no character of that name is about");
    };
});

} // namespace
} // namespace driver
