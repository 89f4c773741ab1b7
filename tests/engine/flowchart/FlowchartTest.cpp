/*
 * Runs small flowchart scripts and judges them by the trail of letters that their Mark commands
 * leave. Chart turns a one-line script into a component on a new node; a test then executes its
 * blocks over simulated time, validates it, or searches it for paths that miss a command. Mark and
 * SlowYes are described types, which is how scripts can name them.
 */
#include "engine/flowchart/Flowchart.hpp"

#include <gmock/gmock.h>

#include "engine/Describe.hpp"
#include "engine/assets/Validation.hpp"
#include "engine/base/Global.hpp"
#include "engine/flowchart/Condition.hpp"
#include "engine/flowchart/PathCheck.hpp"
#include "support/Frames.hpp"

namespace engine {
namespace {

using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;

Global<std::string> trail;

/// Leaves its mark in the trail.
class Mark : public Command {
    void OnEnter() override {
        *trail += mark.Value();
        Continue();
    }

    // Read when the command is entered, so "Mark $N" writes the variable's value at that moment.
    TextSource mark;

    DESCRIBED(Mark);
};

DESCRIBE(Mark, Command) {
    type.Field("mark", &Mark::mark);
}

/// Says yes, a frame after it was asked.
class SlowYes : public Condition {
    // The answer comes from a coroutine a frame later, so a branch on this condition has to wait
    // for it.
    void OnEnter() override { Spawn(Answer()); }
    bool EvaluateCondition() override { return true; }
    Task<> Answer() {
        co_await NextFrame();
        EvaluateAndContinue();
    }

    DESCRIBED(SlowYes);
};

DESCRIBE(SlowYes, Condition) {}

/// Its lines are separated by semicolons.
Ref<Flowchart> Chart(std::string script) {
    std::ranges::replace(script, ';', '\n');
    const auto flowchart = Node::Create("Chart")->AddComponent<Flowchart>();
    flowchart->LoadText(script);
    return flowchart;
}

TEST(Flowchart, RunsBranchesCallsAndVariables) {
    // N starts as 2. Other leaves x, waits and leaves y: goto does not come back (xy), call waits
    // for the end (xya), and start runs beside the caller, whose a falls into the wait (xay). A
    // call of Relay returns only after the block that Relay went to. In the arithmetic case, 2 + 3
    // is 5, and 5 * 5 is 25.
    const std::pair<const char*, const char*> cases[] = {
        {"if $N == 2; Mark a; elif $N > 1; Mark b; else; Mark c; end; Mark d", "ad"},
        {"if $N < 2; Mark a; elif $N != 2; Mark b; else; Mark c; end", "c"},
        {"if not $N == 2; Mark a; elif SlowYes; if $N > 5; Mark b; end; Mark c; else; Mark d; end", "c"},
        {"set $N += 3; set $N *= $N; Mark $N", "25"},
        {"goto Other; Mark a", "xy"},
        {"call Other; Mark a", "xya"},
        {"start Other; Mark a", "xay"},
        {"call Relay; Mark a", "xya"},
        {"Mark a; stop; Mark b", "a"},
        {"Mark $N; set $N += 1; if $N < 5; goto Init; end", "234"},
        {"invoke {call=@:Flowchart.ExecuteBlock args=[Other]}", "xy"},
    };
    for (const auto& [lines, expected] : cases) {
        trail->clear();
        const auto flowchart = Chart(fmt::format(
            "var N = 2; == Init; {}; == Other; Mark x; wait 0.1; Mark y; == Relay; goto Other", lines));
        flowchart->ExecuteBlock("Init");
        // Longer than the 0.1 seconds that Other waits, so each case should have finished by the
        // check below.
        RunSeconds(0.5);
        EXPECT_EQ(*trail, expected) << lines;
        EXPECT_FALSE(flowchart->HasExecutingBlocks()) << lines;
    }
}

TEST(Flowchart, StoppedBlocksStayStoppedAndRunningOnesAreNotRestarted) {
    const auto flowchart = Chart("== Inner; wait 0.1; Mark a; == Init; call Inner; Mark b");
    EXPECT_TRUE(flowchart->ExecuteBlock("Init"));
    EXPECT_FALSE(flowchart->ExecuteBlock("Init"));
    EXPECT_FALSE(flowchart->ExecuteBlock("Missing"));
    // Init is waiting in its call of Inner here. Both must stop: a would come from Inner and b
    // from Init.
    flowchart->StopAllBlocks();
    RunSeconds(0.5);
    EXPECT_EQ(*trail, "");
}

TEST(Flowchart, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Dance", "no command \"Dance\""},
        {"goto Nowhere", "no block \"Nowhere\""},
        {"Mark $Nothing", "no variable \"Nothing\""},
        {"Mark loud=true", "no field \"loud\""},
        {"Mark a b", "no use for"},
        {"Mark \"a", "not closed"},
        {"if SlowYes", "has no end"},
        {"else", "no if"},
        {"wait", "needs \"duration\""},
        {"if $ItemID == many; end", "not of the type"},
    };
    for (const auto& [line, expected] : cases) {
        Problems problems("chart");
        Chart(fmt::format("== Init; {}", line))->Validate(problems);
        EXPECT_THAT(Log::TakeFaults(), ElementsAre(AllOf(HasSubstr("script:2"), HasSubstr(expected))));
    }
}

TEST(Flowchart, FindsThePathsThatMissACommand) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"if SlowYes; Mark; else; goto B; end; == B; Mark", {}},
        {"if SlowYes; Mark; end", {"script:4"}},
        {"if SlowYes; stop; end; Mark", {"script:3"}},
        {"call B; wait 1; == B; Mark", {}},
        {"call B; Mark; == B; wait 1", {}},
        {"Mark; == Started by the game; wait 1", {"script:4"}},
        {"Mark; == Aside (open); wait 1", {}},
    };
    for (const auto& [lines, expected] : cases) {
        EXPECT_EQ(FindPathsWithout(*Chart(fmt::format("== Init; {}", lines)), typeid(Mark)), expected)
            << lines;
    }
}

} // namespace
} // namespace engine
