#include "apps/driver/Command.hpp"
#include "apps/driver/Hand.hpp"
#include "apps/driver/Sabotage.hpp"
#include "apps/driver/Sight.hpp"
#include "apps/driver/Target.hpp"
#include "engine/device/Clock.hpp"
#include "game/shell/localization/Localization.hpp"

namespace driver {
namespace {

using namespace engine;

constexpr float patienceSeconds = 10;
constexpr float settlingSeconds = 1;
constexpr float stillPixels = 0.5f;

/// Where the target comes to rest, as a player waits for it to stop sliding in; none if it goes out of reach.
std::optional<Vec2> Settle(Simulation& game, const Target& target) {
    std::optional<Vec2> point;
    const auto hasSettled = [&] {
        const std::optional<Vec2> before = std::exchange(point, target.ReachablePoint());
        return !point || (before && glm::distance(*before, *point) < stillPixels);
    };
    game.WaitUntil(settlingSeconds, hasSettled);
    return point;
}

/// Waits for the target to be reachable, and at rest.
Vec2 Reach(Simulation& game, const Target& target) {
    const double deadline = Clock::MonotonicSeconds() + patienceSeconds;
    std::optional<Vec2> point;
    while (!point) {
        const auto secondsLeft = static_cast<float>(deadline - Clock::MonotonicSeconds());
        if (!game.WaitUntil(secondsLeft, [&] { return target.ReachablePoint().has_value(); })) {
            throw Failure(target.Obstacle());
        }
        point = Settle(game, target);
    }
    return *point;
}

/// The end of a stroke has to show, but may lie under something else.
Vec2 Locate(Simulation& game, const Target& target) {
    if (!game.WaitUntil(patienceSeconds, [&] { return target.Middle().has_value(); })) {
        throw Failure(target.Obstacle());
    }
    return target.Middle().value();
}

const Command tap("tap TARGET",
                  [](Simulation& game, Arguments& words) { Hand(game).Tap(Reach(game, Target(words))); });

// A program that plays by sight taps this point, so that what opens in the meantime takes the touch instead
// of failing the run.
const Command point("print point TARGET", [](Simulation& game, Arguments& words) {
    const Target target(words);
    const auto point = target.ReachablePoint() ? Settle(game, target) : std::nullopt;
    fmt::print("{}\n", point ? fmt::format("{:.0f},{:.0f}", point->x, point->y) : "");
});

const Command hold("hold TARGET SECONDS", [](Simulation& game, Arguments& words) {
    const Target target(words);
    const float seconds = words.Number("seconds");
    Hand(game).Press(Reach(game, target));
    game.Wait(seconds);
    Hand(game).Release();
});

const Command drag("drag TARGET TARGET", [](Simulation& game, Arguments& words) {
    const Target from(words);
    const Target to(words);
    const Vec2 start = Reach(game, from);
    Hand(game).Drag(start, Locate(game, to));
});

const Command press("press TARGET",
                    [](Simulation& game, Arguments& words) { Hand(game).Press(Reach(game, Target(words))); });

const Command move("move TARGET",
                   [](Simulation& game, Arguments& words) { Hand(game).Move(Locate(game, Target(words))); });

const Command release("release", [](Simulation& game, Arguments&) { Hand(game).Release(); });

const Command pinch("pinch PIXELS",
                    [](Simulation& game, Arguments& words) { Hand(game).Pinch(words.Number("pixels")); });

const Command type("type TEXT", [](Simulation& game, Arguments& words) {
    game.Send({.kind = WindowEvent::Kind::Text, .text = words.Rest()});
    game.Step();
});

const Command key("key NAME",
                  [](Simulation& game, Arguments& words) { Hand(game).PressKey(words.Word("a key")); });

const Command back("back", [](Simulation& game, Arguments&) { Hand(game).PressKey("Escape"); });

void MakeRandomGesture(Simulation& game) {
    constexpr double backShare = 0.06;
    constexpr double dragShare = 0.2;
    constexpr double strayShare = 0.15;
    RandomGenerator& dice = game.Dice();
    const auto anywhere = [&] { return Vec2{dice.Value(), dice.Value()} * game.ScreenSize(); };

    const std::vector<Sight::Touchable> touchables = Sight::Touchables();
    const bool stray = touchables.empty() || dice.Value() < strayShare;
    const Vec2 point = stray ? anywhere() : touchables[dice.Next(static_cast<int>(touchables.size()))].point;
    const double roll = dice.Value();
    if (roll < backShare) {
        Hand(game).PressKey("Escape");
    } else if (roll < backShare + dragShare) {
        Hand(game).Drag(point, anywhere());
    } else {
        Hand(game).Tap(point);
    }
}

/// Random play that finds the way out of the game starts it again; on a way back, that is a failure.
/// An end that no question to leave came before is a failure anywhere.
enum class Play { Anywhere, WayBack };

/// The answer that keeps the game going where the game asks whether to end: the exit popup, and the questions
/// on sharing data, since opting out ends the game so that it starts again without the services that share
/// it.
std::optional<std::string> WayToStay() {
    const auto text = [](std::string_view key) {
        return fmt::format("\"{}\"", trovelle::Localization::Get(key));
    };
    const std::string stays[] = {"AppExitPopup/Cancel", text("Privacy_Ccpa_Return"), text("GDPR_Return")};
    for (const std::string& stay : stays) {
        Arguments words(stay);
        if (Target(words).IsVisible()) {
            return stay;
        }
    }
    return std::nullopt;
}

/// Whether the game is asking the player whether to end, or telling them that it will: opting out of sharing
/// data ends it once its notice has been read, and so does a choice among the testers' settings.
bool AsksToLeave() {
    const auto shown = [](std::string_view key) {
        Arguments notice(fmt::format("\"{}\"", trovelle::Localization::Get(key)));
        return Target(notice).IsVisible();
    };
    return WayToStay().has_value() || shown("Privacy_Ccpa_Reset") || shown("Closing_App");
}

/// A player on the way back to a place says no to leaving the game. While the question opens they touch
/// nothing, lest a random tap land on its way out; while something else covers it, they deal with that first.
bool RefusesToLeave(Simulation& game, Play play) {
    const std::optional<std::string> stay = play == Play::WayBack ? WayToStay() : std::nullopt;
    if (!stay) {
        return false;
    }
    Arguments words(*stay);
    const Target answer(words);
    if (const std::optional<Vec2> point = answer.ReachablePoint()) {
        Hand(game).Tap(*point);
        return true;
    }
    return !answer.Cover();
}

/// False when the time ran out first.
bool PlayAtRandom(Simulation& game, double seconds, Play play, const std::function<bool()>& isDone) {
    constexpr float longestPauseSeconds = 0.6f;
    const double end = Clock::MonotonicSeconds() + seconds;
    while (Clock::MonotonicSeconds() < end && !isDone()) {
        Sabotage::OnRandomGesture();
        // Only a player who answers the game's question to leave may end it; any other end is a fault in
        // play.
        const bool asked = AsksToLeave();
        if (!RefusesToLeave(game, play)) {
            MakeRandomGesture(game);
        }
        game.Wait(game.Dice().Range(0.f, longestPauseSeconds));
        if (play == Play::WayBack && !game.IsRunning()) {
            throw Failure("the game quit on the way back");
        }
        if (!asked && !game.IsRunning()) {
            throw Failure("the game quit in play, and no one had asked it to");
        }
        // It may have found the way out of the game.
        game.Boot();
    }
    return isDone();
}

const Command monkey("monkey SECONDS", [](Simulation& game, Arguments& words) {
    game.Boot();
    PlayAtRandom(game, words.Number("seconds"), Play::Anywhere, [] { return false; });
    Sabotage::OnRandomPlayEnded();
});

// The way back must not pass through a new start, which would clear what holds the game up.
const Command fumble("fumble until CONDITION", [](Simulation& game, Arguments& words) {
    constexpr double longestSeconds = 900;
    const Condition::Check obstacle = Condition::Read(words);
    if (!PlayAtRandom(game, longestSeconds, Play::WayBack, [&] { return !obstacle(); })) {
        throw Failure("after a quarter of an hour, " + obstacle().value_or(""));
    }
});

} // namespace
} // namespace driver
