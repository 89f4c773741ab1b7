/*
 * Plays through guided stretches by itself: each round waits briefly for a condition, then makes
 * at most one move, either typing into a focused empty text field or tapping the point picked from
 * the scene. Only the count of moves is carried between rounds, so each choice rests on what the
 * scene holds at that moment. A separate condition compares the size of the hint hand's window.
 */
#include "apps/driver/Command.hpp"
#include "apps/driver/Hand.hpp"
#include "apps/driver/Sight.hpp"
#include "engine/base/Search.hpp"
#include "engine/flowchart/dialog/MenuDialog.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "engine/ui/widgets/TextField.hpp"
#include "game/presentation/banners/HandMaskUI.hpp"
#include "game/presentation/navigation/PopupNavigationController.hpp"
#include "game/shell/manager/Zelt.hpp"

namespace driver {
namespace {

constexpr float pauseSeconds = 0.4f;
constexpr int mostMoves = 400;

/// Where the hint hand points, or else the one thing that plainly leads on.
std::optional<engine::Vec2> ObviousPoint() {
    if (!trovelle::Zelt::PopUp()) {
        return std::nullopt;
    }
    if (const auto hand = engine::FindInScene<trovelle::HandMaskUI>()) {
        return engine::Vec2(hand->GetNode().Position());
    }
    // A field that already holds text is passed over, so that the search goes on to the buttons.
    if (const auto field = engine::FindInScene<engine::TextField>(); field && field->GetText().empty()) {
        return Sight::ReachablePoint(field->GetNode());
    }
    // An open screen settles the matter: if it has neither button the result is none, and a menu
    // or an arrow is not tried.
    if (const auto screen = trovelle::Zelt::PopUp()->Top()) {
        const auto leadsOn = [](auto button) {
            return button->Name() == "Onward" || button->Name() == "Accept";
        };
        const auto button = engine::FirstOrEmpty(screen->GetComponentsInChildren<engine::Button>(), leadsOn);
        return button ? Sight::ReachablePoint(button->GetNode()) : std::nullopt;
    }
    if (const auto menu = engine::FindInScene<engine::MenuDialog>()) {
        const auto answer = menu->GetComponentInChildren<engine::Button>();
        return answer ? Sight::ReachablePoint(answer->GetNode()) : std::nullopt;
    }
    // A conversation's arrow. A closed say window fades out but stays, and a touch on its arrow would land
    // on whatever lies below.
    const auto arrow = engine::Scenes::FindNode("Next");
    return arrow ? Sight::ReachablePoint(*arrow) : std::nullopt;
}

const Condition window("hint window = SIZE", [](Arguments& words) {
    return Condition::ReadComparison(words, []() -> std::optional<std::string> {
        const auto hand = engine::FindInScene<trovelle::HandMaskUI>();
        if (!hand) {
            return std::nullopt;
        }
        const engine::Vec2 size = hand->BackgroundSize();
        // Rounded to whole numbers, so 299.6 by 120.2 compares as 300x120.
        return fmt::format("{}x{}", std::lround(size.x), std::lround(size.y));
    });
});

const Command follow("follow until CONDITION", [](Simulation& game, Arguments& words) {
    const Condition::Check obstacle = Condition::Read(words);
    // Rounds that find nothing to tap count as moves too, so a stuck run ends after about 160
    // seconds of waiting. The last move still gets its pause before the failure.
    for (int moves = 0; !game.WaitUntil(pauseSeconds, [&] { return !obstacle(); }); ++moves) {
        if (moves == mostMoves) {
            throw Failure("the hints lead nowhere: " + obstacle().value_or(""));
        }
        const auto field = engine::FindInScene<engine::TextField>();
        // Comes before the search for a point, which could otherwise pick the same empty field
        // round after round.
        if (field && field->IsFocused() && field->GetText().empty()) {
            engine::Input::FeedText("Ana");
        } else if (const auto point = ObviousPoint()) {
            Hand(game).Tap(*point);
        }
    }
});

} // namespace
} // namespace driver
