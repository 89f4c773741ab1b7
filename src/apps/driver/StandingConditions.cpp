/*
 * Judges where characters stand, for two of the driver's conditions. Each parses its target once
 * and hands back a check, which looks the target up afresh at each call and answers with nothing
 * when the condition holds, or with the reason when it fails. The first matching character at
 * fault ends the check, and a target that matches no character fails too, so a misspelt name
 * cannot pass.
 */
#include "apps/driver/Command.hpp"
#include "apps/driver/Footing.hpp"
#include "apps/driver/Target.hpp"
#include "engine/render/DrawOrder.hpp"
#include "game/neighbours/characters/CharacterDragingController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/visitors/BaseMovableCharacter.hpp"

#include <fmt/format.h>

// Whether the characters seem to stand where they are put.
namespace driver {
namespace {

using namespace trovelle;

const Condition standsClear("stands clear TARGET", [](Arguments& words) -> Condition::Check {
    const Target target(words);
    return [target]() -> std::optional<std::string> {
        // Held until the check returns, so it spans every StandsIn call of the loop.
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

// A visitor's node stands at the feet; a neighbour's hangs above them.
const Condition outdoors("outdoors TARGET", [](Arguments& words) -> Condition::Check {
    const Target target(words);
    return [target]() -> std::optional<std::string> {
        bool found = false;
        for (const auto& node : target.Matches()) {
            const auto character = node->GetComponent<CharacterDragingController>();
            const auto walker = node->GetComponent<BaseMovableCharacter>();
            if (!node->ActiveInHierarchy() || (!character && !walker)) {
                continue;
            }
            found = true;
            // A node with both components takes the first branch; the plain node position serves
            // only one that has the walker alone.
            const Vec2 feet = character ? StandingRoom::FeetOf(*character) : Vec2(node->Position());
            if (!StandingRoom::IsOutdoors(feet)) {
                return fmt::format("{} stands on a room's floor at {:.2f}, {:.2f}", node->Path(), feet.x,
                                   feet.y);
            }
        }
        return found ? std::nullopt : std::optional("no character of that name is about");
    };
});

} // namespace
} // namespace driver
