/*
 * Drives talks and favours with neighbours: it finds one by name, sets a behaviour or pans over
 * and taps, and then taps through what follows. The loops of read and clear alternate a bounded
 * wait with a tap, and throw a Failure once the shared limit of rounds is reached. Short waits
 * between the steps let the game settle before the next one looks at it.
 */
#include "apps/driver/Command.hpp"
#include "apps/driver/Hand.hpp"
#include "apps/driver/Pan.hpp"
#include "apps/driver/Target.hpp"
#include "engine/flowchart/Block.hpp"
#include "engine/flowchart/Flowchart.hpp"
#include "engine/flowchart/dialog/Say.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/neighbours/characters/NeighborInteractionController.hpp"
#include "game/neighbours/roster/NeighborData.hpp"
#include "game/neighbours/roster/NeighborsManager.hpp"
#include "game/presentation/camera/CameraController.hpp"
#include "game/shell/manager/MirelGameManager.hpp"

namespace driver {
namespace {

using namespace trovelle;

constexpr float settleSeconds = 0.4f;
constexpr int mostTaps = 150;

NeighborInteractionController& NamedNeighbor(Simulation& game, const std::string& name) {
    Ref<NeighborInteractionController> found;
    // Waits up to 10 seconds for the neighbour to appear. The beginning of a name is enough, and
    // where several match, the last in the list is taken.
    game.WaitUntil(10, [&] {
        for (const auto neighbor : MirelGameManager::NeighborsManager()->Neighbors()) {
            if (neighbor && neighbor->IsAbout() &&
                neighbor->NeighborData()->CharacterName().starts_with(name)) {
                found = neighbor;
            }
        }
        return bool(found);
    });
    if (!found) {
        throw Failure(fmt::format("{} is not about", name));
    }
    return *found;
}

bool IsLineUp() {
    for (const auto flowchart : engine::FindAllInScene<engine::Flowchart>()) {
        for (const auto& block : flowchart->Blocks()) {
            // A block with no active command gives null here and is passed over.
            if (dynamic_cast<const engine::Say*>(block->ActiveCommand())) {
                return true;
            }
        }
    }
    return false;
}

const Command favour("favour NEIGHBOUR BEHAVIOUR [anyway]", [](Simulation& game, Arguments& words) {
    auto& neighbor = NamedNeighbor(game, words.Word("a neighbour"));
    const std::string name = words.Word("a behaviour");
    const bool anyway = words.Skip("anyway");
    const ActivitiesBehaviour* behaviour = neighbor.NeighborData()->GetBehaviourFromID(name);
    if (!behaviour) {
        throw Failure(fmt::format("they have no behaviour {}", name));
    }
    // Only the draw is settled: a favour that the game would never ask for here is no part of ordinary play.
    const bool isFavour = behaviour->behaviourType == BehaviourType::Task;
    // Only behaviours of the Task type are held to CanDoActivity; others load without the check,
    // as does a favour with "anyway".
    if (isFavour && !anyway && !behaviour->CanDoActivity(*neighbor.NeighborData())) {
        throw Failure(fmt::format("{} would not ask for {} now; say anyway to have it all the same",
                                  neighbor.NeighborData()->CharacterName(), name));
    }
    neighbor.LoadBehaviourByID(name, true);
    game.Wait(settleSeconds);
});

const Command greet("greet NEIGHBOUR", [](Simulation& game, Arguments& words) {
    const std::string name = words.Word("a neighbour");
    NamedNeighbor(game, name);
    game.Wait(settleSeconds);
    // Looked up afresh, since the neighbour may have moved or gone during the wait.
    PanTo(NamedNeighbor(game, name).GetNode().Position(), 0.1f);
    game.Wait(settleSeconds);
    // Goes through the ordinary tap command, so the name is resolved by that command's own rules.
    Arguments tap("tap " + name);
    Command::Run(game, tap);
});

const Command read("read until CONDITION", [](Simulation& game, Arguments& words) {
    const Condition::Check obstacle = Condition::Read(words);
    // Each round gives the condition 0.4 seconds to come true before it taps. Rounds without a
    // line up count too, so 150 of them allow about 60 seconds of waiting.
    for (int taps = 0; !game.WaitUntil(settleSeconds, [&] { return !obstacle(); }); ++taps) {
        if (taps == mostTaps) {
            throw Failure("after all was said, " + obstacle().value_or(""));
        }
        if (IsLineUp()) {
            Hand(game).Tap(game.ScreenSize() * Vec2(0.5f, 0.14f));
        }
    }
});

const Command clear("clear TARGET", [](Simulation& game, Arguments& words) {
    const Target target(words);
    // What flies out of one piece may cover the next for a moment.
    constexpr float patienceSeconds = 3;
    const auto isInReach = [&] { return target.ReachablePoint().has_value(); };
    // Ends once the target has stayed out of reach for the full 3 seconds, so a brief cover does
    // not pass for its going.
    for (int taps = 0; game.WaitUntil(patienceSeconds, isInReach); ++taps) {
        if (taps == mostTaps) {
            throw Failure("it never goes");
        }
        // The wait has just seen a reachable point and no step has run since, so there is one to
        // take.
        Hand(game).Tap(*target.ReachablePoint());
        game.Wait(settleSeconds);
    }
});

} // namespace
} // namespace driver
