/*
 * Finds where a flowchart's paths can stop before a wanted command, by reading the commands'
 * routes and running nothing. FindPathsWithout picks the starting blocks, Walk follows the routes
 * from there, and StopAt notes the stops. One Walker serves all starts, so what an earlier start
 * has covered is not walked again. A called block gets a Walker of its own, whose stops are not
 * reported.
 */
#include "engine/flowchart/PathCheck.hpp"

#include <set>

#include "engine/flowchart/Condition.hpp"

namespace engine {
namespace {

using Kind = Command::Route::Kind;

/// Walks a flowchart without running it, and collects the places where a path stops.
class Walker {
public:
    explicit Walker(const std::type_info& wanted) : wanted(wanted) {}

    void Begin(const Block& block) {
        if (!block.IsOpen()) {
            Walk(block, 0, false);
        }
    }

    std::set<std::string> deadEnds;

private:
    // Running out of commands is no stop while a menu waits for an answer. In a block of two menu
    // commands, index 0 is walked with menuIsUp false, index 1 with true, and the end at 2 with
    // true, so StopAt ignores it.
    void Walk(const Block& block, int index, bool menuIsUp) {
        // Marking the place before going on is what ends loops. menuIsUp belongs to the key
        // because the same place can be a stop without a menu and none with one.
        if (!visited.emplace(&block, index, menuIsUp).second) {
            return;
        }
        if (index >= std::ssize(block.Commands())) {
            const Object& last = index > 0 ? static_cast<const Object&>(*block.Commands().back()) : block;
            StopAt(last, menuIsUp);
            return;
        }
        const Command& command = *block.Commands()[index];
        // Both outcomes are followed: here the jump to the branch's end, further down the way into
        // the branch.
        if (const auto* condition = dynamic_cast<const Condition*>(&command)) {
            Walk(block, condition->BranchEnd(), menuIsUp);
        }
        const auto [kind, targets] = command.GetRoute();
        // The exact type counts: a class derived from the wanted one does not end the path.
        if (typeid(command) == wanted || (kind == Kind::GoesOn && AnyAlwaysArrives(targets))) {
            return;
        }
        if (kind != Kind::GoesOn) {
            // Choosing an answer closes the menu, so an offered block starts without one, while a
            // command that leaves takes the open menu along.
            BeginAll(command, targets, menuIsUp && kind == Kind::Leaves);
        }
        if (kind != Kind::Leaves) {
            Walk(block, block.SkipUntakenBranches(index + 1), menuIsUp || kind == Kind::Offers);
        }
    }

    void BeginAll(const Command& from, const std::vector<Ref<Block>>& targets, bool menuIsUp) {
        if (targets.empty()) {
            StopAt(from, menuIsUp);
        }
        for (const auto& target : targets) {
            if (!target) {
                StopAt(from, menuIsUp);
            } else if (!target->IsOpen()) {
                Walk(*target, 0, menuIsUp);
            }
        }
    }

    bool AnyAlwaysArrives(const std::vector<Ref<Block>>& called) const {
        return std::ranges::any_of(called, [this](Ref<Block> block) {
            // A block that is already being checked further up counts as not arriving; otherwise
            // blocks that call each other would recurse without end.
            if (!block || callers.contains(block.Get())) {
                return false;
            }
            Walker inner(wanted);
            inner.callers = callers;
            inner.callers.insert(block.Get());
            inner.Walk(*block, 0, false);
            return inner.deadEnds.empty();
        });
    }

    void StopAt(const Object& place, bool menuIsUp) {
        if (!menuIsUp) {
            deadEnds.insert(place.DebugName());
        }
    }

    const std::type_info& wanted;
    std::set<std::tuple<const Block*, int, bool>> visited;
    std::set<const Block*> callers;
};

std::set<const Block*> BlocksLedTo(const Flowchart& flowchart) {
    std::set<const Block*> ledTo;
    for (const auto& block : flowchart.Blocks()) {
        for (const auto& command : block->Commands()) {
            for (const auto& target : command->GetRoute().blocks) {
                ledTo.insert(target.Get());
            }
        }
    }
    return ledTo;
}

} // namespace

std::vector<std::string> FindPathsWithout(const Flowchart& flowchart, const std::type_info& wanted) {
    const auto ledTo = BlocksLedTo(flowchart);
    Walker walker(wanted);
    for (const auto& block : flowchart.Blocks()) {
        if (block == flowchart.Blocks().front() || !ledTo.contains(block.get())) {
            walker.Begin(*block);
        }
    }
    return {walker.deadEnds.begin(), walker.deadEnds.end()};
}

} // namespace engine
