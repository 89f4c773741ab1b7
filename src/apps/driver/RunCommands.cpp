// Commands that start, stop and watch the game.

#include "apps/driver/Command.hpp"
#include "apps/driver/Sight.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Preferences.hpp"

#include <fmt/format.h>
#include <cstdio>

namespace driver {
namespace {

constexpr float untilSeconds = 60;

const Command scene(
    "scene PATH", [](Simulation& game, Arguments& words) { game.ChooseScene(words.Word("a scene's path")); },
    Boot::NotNeeded);

const Command wait("wait SECONDS",
                   [](Simulation& game, Arguments& words) { game.Wait(words.Number("seconds")); });

const Command expect("expect CONDITION", [](Simulation&, Arguments& words) {
    // Read gives a check, and the check gives what stands in the way, or nothing where the
    // condition holds; so a value means failure.
    if (const auto obstacle = Condition::Read(words)()) {
        throw Failure(*obstacle);
    }
});

const Command until("until CONDITION", [](Simulation& game, Arguments& words) {
    const Condition::Check obstacle = Condition::Read(words);
    if (!game.WaitUntil(untilSeconds, [&] { return !obstacle(); })) {
        // The check runs once more for the message, and may find the condition met by then, hence
        // the empty text in its place.
        throw Failure(engine::Format("after {0} seconds, {1}", untilSeconds, obstacle().value_or("")));
    }
});

const Condition negation("not CONDITION", [](Arguments& words) -> Condition::Check {
    // The inner condition is read here, once, while its words are at hand; the check then turns
    // its answer round, so that no obstacle becomes one.
    return [obstacle = Condition::Read(words)] {
        return obstacle() ? std::nullopt : std::optional<std::string>("the condition holds");
    };
});

// A program that plays through standard input asks with these, and reads up to its own mark to know where the
// answers end; nothing is held back in a buffer.
const Command say("say TEXT", [](Simulation&, Arguments& words) {
    fmt::print("{}\n", words.Rest());
    std::fflush(stdout);
});

const Command ask("ask CONDITION", [](Simulation&, Arguments& words) {
    const auto obstacle = Condition::Read(words)();
    fmt::print("{}\n", obstacle ? "no: " + *obstacle : std::string("yes"));
});

const Command look("look", [](Simulation&, Arguments&) { fmt::print("{}", Sight::Describe()); });

const Command shot("shot NAME", [](Simulation& game, Arguments& words) {
    // Goes to the error stream, to keep it apart from the answers on standard output.
    fmt::print(stderr, "picture: {}\n", game.Shoot(words.Word("a name")).string());
});

const Command reinstall("reinstall", [](Simulation& game, Arguments&) {
    game.Quit();
    // Deleted between quitting and booting, so that nothing written on the way out survives and
    // the new start finds no preferences.
    engine::Preferences::DeleteAll();
    game.Boot();
});

const Command restart("restart", [](Simulation& game, Arguments&) {
    game.Quit();
    game.Boot();
});

const Command kill("kill", [](Simulation& game, Arguments&) {
    game.Kill();
    game.Boot();
});

} // namespace
} // namespace driver
