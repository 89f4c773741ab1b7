/*
 * Runs a script against one simulation and turns the outcome into the exit code: 0 when the script
 * and the quit both succeed, 1 when either throws, 2 when reading the options or building the
 * simulation does. Only the last prints the usage.
 */
#include "apps/driver/Arguments.hpp"
#include "apps/driver/Script.hpp"
#include "apps/driver/Sight.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Memory.hpp"

namespace driver {
namespace {

constexpr int failedRun = 1;
constexpr int failedSetUp = 2;

void ReportFailure(Simulation& simulation, std::string_view message) {
    if (simulation.HasBooted()) {
        // Describing or shooting the screen may itself throw; caught here, that cannot keep the
        // first failure's message from being printed.
        try {
            fmt::print(stderr, "\n{}", Sight::Describe());
            fmt::print(stderr, "picture: {}\n", simulation.Shoot("failure").string());
        } catch (const std::exception& error) {
            fmt::print(stderr, "The screen cannot be shown: {}\n", error.what());
        }
    }
    // Last, where the eye falls.
    fmt::print(stderr, "\nFAILED {}\n", message);
}

int Drive(const Options& options) {
    // Built outside the try, so an exception from its constructor goes to `main` and counts as a
    // failed set-up.
    Simulation simulation(options);
    try {
        RunScript(simulation, options.script);
        simulation.Quit();
        return 0;
    } catch (const std::exception& error) {
        ReportFailure(simulation, error.what());
        return failedRun;
    }
}

} // namespace
} // namespace driver

int main(int argumentCount, char** arguments) {
    // Answers must keep their place among the log's lines, and reach whoever feeds commands through a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    engine::HandBackLargeBlocks();
    try {
        return driver::Drive(driver::Options::Read({arguments + 1, arguments + argumentCount}));
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n{}\n", error.what(), driver::Options::usage);
        return driver::failedSetUp;
    }
}
