#include "apps/driver/Areas.hpp"
#include "apps/driver/Command.hpp"
#include "apps/driver/Sight.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/characters/StandingRoom.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/transitions/TransitionsManager.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

#include "engine/scene/Scenes.hpp"
#include "engine/scene/Time.hpp"

#include <fmt/format.h>

// Commands that judge every frame while others play: a neighbour who goes from one place to another where the
// player sees it should shrink away and grow again, or cross the floor whole, never be at one place in a
// frame and at another in the next.
namespace driver {
namespace {

using namespace trovelle;

/// Where a neighbour stands, how large it is drawn, whether any of it is on the screen, and whether it is on
/// its way into the view the game chose.
struct Sighting {
    Ref<NeighborInteractionController> neighbor;
    Vec2 feet{0};
    float scale = 0;
    bool shows = false;
    bool stepping = false;

    /// Drawn large enough for the eye to follow where it goes.
    bool IsSeen() const {
        constexpr float speck = 0.05f;
        return shows && scale > speck;
    }
};

std::vector<Sighting> seen;

/// Where a neighbour last began to step into a view the game chose, when, and after which placing.
struct Step {
    Ref<NeighborInteractionController> neighbor;
    Vec2 from{0};
    double at = 0;
    uint64_t placement = 0;
};

std::vector<Step> steps;

/// Where the curtain between zones is drawn now; what it covers wholly the player does not see.
std::optional<engine::Bounds> CurtainArea() {
    for (const auto& transitions : engine::FindAllInScene<TransitionsManager>()) {
        if (const Ref<Node> drape = transitions->GetNode().Find("Curtain/Drape")) {
            if (auto area = DrawnArea(*drape)) {
                return area;
            }
        }
    }
    return std::nullopt;
}

bool Contains(const engine::Bounds& outer, const engine::Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max));
}

std::vector<Sighting> Sightings() {
    std::vector<Sighting> now;
    const auto roster = MirelGameManager::NeighborsManager();
    if (!roster) {
        return now;
    }
    const std::optional<engine::Bounds> curtain = CurtainArea();
    std::optional<std::vector<engine::Bounds>> panels;
    for (const auto& neighbor : roster->Neighbors()) {
        if (neighbor && neighbor->IsAbout()) {
            const Node& figure = neighbor->GetNode();
            const std::optional<engine::Bounds> area = DrawnArea(figure);
            bool shows = area && !(curtain && Contains(*curtain, *area));
            // Nor what a screen's panel hides wholly, as the wardrobe hides whoever stands behind it.
            if (shows) {
                if (!panels) {
                    panels = Sight::Panels();
                }
                shows = !Sight::BehindInterface(*area, *panels);
            }
            now.push_back({neighbor, StandingRoom::FeetOf(*neighbor), figure.LocalScale().x, shows,
                           neighbor->IsSteppingAside()});
        }
    }
    return now;
}

/// What the player would call a jump between the frame before and this one, or nothing: one seen in a place
/// who is farther in the next frame than a walk takes them, one who shows at once nearly their whole size
/// elsewhere, or one who is gone at once. One who goes from nothing to a part of their size somewhere else
/// has begun to grow there. One who steps into the view stays whole on the way: a shrink there is a blink.
std::optional<std::string> JumpBetween(const Sighting& before, const Sighting& now) {
    // A sixtieth of a second's walk at the quickest that the eye follows; a figure is 0.9 wide.
    constexpr float stride = 0.5f;
    constexpr float atOnce = 0.75f;
    constexpr float whole = 0.9f;
    const std::string name = now.neighbor->GetNode().Path();
    const bool moved = glm::distance(before.feet, now.feet) > stride;
    if (moved && (before.IsSeen() || (now.IsSeen() && now.scale > atOnce))) {
        return fmt::format(
            "{} is at {:.2f},{:.2f} in one frame and at {:.2f},{:.2f} in the next, drawn at "
            "{:.2f} and {:.2f} of its size, where the player sees it",
            name, before.feet.x, before.feet.y, now.feet.x, now.feet.y, before.scale, now.scale);
    }
    if (before.IsSeen() && before.scale - now.scale > atOnce) {
        return fmt::format("{} is gone from one frame to the next, where the player sees it", name);
    }
    if (now.stepping && before.IsSeen() && now.scale < whole) {
        return fmt::format(
            "{} is drawn at {:.2f} of its size on its way into the view, where the player sees it", name,
            now.scale);
    }
    return std::nullopt;
}

/// One who steps into the view and, a moment later, with nothing else placing them meanwhile, back to where
/// they stood, was sent by a view other than the one that came to rest: back and forth before the player.
std::optional<std::string> SteppedBack(const Sighting& before, const Sighting& now) {
    constexpr double moment = 2;
    constexpr float figureWidth = 0.9f;
    if (!now.stepping || before.stepping) {
        return std::nullopt;
    }
    const Step step{now.neighbor, before.feet, engine::Time::Now(), now.neighbor->Placements()};
    const auto last = std::ranges::find(steps, now.neighbor, &Step::neighbor);
    if (last == steps.end()) {
        steps.push_back(step);
        return std::nullopt;
    }
    const Step first = std::exchange(*last, step);
    const bool back = step.at - first.at < moment && first.placement == step.placement &&
                      glm::distance(now.neighbor->StandsAt(), first.from) < figureWidth;
    if (!back) {
        return std::nullopt;
    }
    return fmt::format(
        "{} steps into the view from {:.2f},{:.2f}, and back there from {:.2f},{:.2f} {:.2f} s later",
        now.neighbor->GetNode().Path(), first.from.x, first.from.y, step.from.x, step.from.y,
        step.at - first.at);
}

/// One who steps into the view and walks through another who stands on the way, at their depth and within a
/// figure's breadth, where the player sees both: drawn in one another, the one before the other changes
/// halfway, and a bubble over either steps about. Those who stand where the step begins or ends do not count.
std::optional<std::string> WalksThrough(const Sighting& now, const std::vector<Sighting>& all) {
    constexpr Vec2 through{0.7f, 0.3f};
    const auto near = [&](Vec2 feet, Vec2 other) {
        return std::abs(feet.x - other.x) < through.x && std::abs(feet.y - other.y) < through.y;
    };
    const auto step = std::ranges::find(steps, now.neighbor, &Step::neighbor);
    if (!now.stepping || !now.IsSeen() || step == steps.end()) {
        return std::nullopt;
    }
    const Vec2 to = now.neighbor->StandsAt();
    for (const Sighting& other : all) {
        const bool standing = other.neighbor != now.neighbor && !other.stepping && other.IsSeen();
        if (standing && near(now.feet, other.feet) && !near(step->from, other.feet) &&
            !near(to, other.feet)) {
            return fmt::format(
                "{} walks through {} at {:.2f},{:.2f} on the way from {:.2f},{:.2f} to {:.2f},{:.2f}",
                now.neighbor->GetNode().Path(), other.neighbor->GetNode().Path(), other.feet.x, other.feet.y,
                step->from.x, step->from.y, to.x, to.y);
        }
    }
    return std::nullopt;
}

void CheckForJumps() {
    std::vector<Sighting> now = Sightings();
    for (const Sighting& sighting : now) {
        const auto before = std::ranges::find(seen, sighting.neighbor, &Sighting::neighbor);
        if (before == seen.end()) {
            continue;
        }
        auto fault = JumpBetween(*before, sighting);
        if (!fault) {
            fault = SteppedBack(*before, sighting);
        }
        if (!fault) {
            fault = WalksThrough(sighting, now);
        }
        if (fault) {
            seen.clear();
            steps.clear();
            throw Failure(*fault);
        }
    }
    seen = std::move(now);
}

// From here on, whatever the commands do, every frame is judged as the player would see it go by.
const Command jumpsOn("jumps on", [](Simulation& game, Arguments&) {
    seen = Sightings();
    steps.clear();
    game.CheckFrames(CheckForJumps);
});

const Command jumpsOff("jumps off", [](Simulation& game, Arguments&) {
    game.CheckFrames({});
    seen.clear();
    steps.clear();
});

} // namespace
} // namespace driver
