#include "apps/driver/Script.hpp"

#include "apps/driver/Command.hpp"
#include "engine/base/Text.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>

#include <poll.h>
#include <unistd.h>

namespace driver {
namespace {

namespace fs = std::filesystem;

constexpr int deepestInclude = 16;

/// An included file is looked for beside the including one, among the play scripts, and from the project's
/// root.
fs::path FindIncluded(const fs::path& includer, const std::string& name) {
    for (const fs::path& folder : {includer.parent_path(), ProjectRoot() / "tests/play", ProjectRoot()}) {
        if (fs::is_regular_file(folder / name)) {
            return folder / name;
        }
    }
    return name;
}

void Run(Simulation& simulation, const fs::path& path, int depth);

/// Whether the next line of standard input, or its end, can be read without waiting.
bool InputWaiting() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0};
    return poll(&input, 1, 0) != 0;
}

void RunLine(Simulation& simulation, const std::string& line, const fs::path& path, int depth) {
    Arguments arguments(line);
    if (!arguments.Skip("include")) {
        Command::Run(simulation, arguments);
        return;
    }
    if (depth == deepestInclude) {
        throw Failure("the scripts include each other without end");
    }
    Run(simulation, FindIncluded(path, arguments.Rest()), depth + 1);
}

void Run(Simulation& simulation, const fs::path& path, int depth) {
    std::ifstream file(path);
    const bool standardInput = path.empty() && depth == 0;
    if (!standardInput && (!file || fs::is_directory(path))) {
        throw Failure(engine::Format("cannot read the script \"{0}\"", path.string()));
    }
    std::istream& lines = standardInput ? std::cin : file;
    std::string line;
    if (standardInput && simulation.InWindow()) {
        // Unbuffered, so that a line already read from the pipe never waits unseen behind the poll.
        std::setvbuf(stdin, nullptr, _IONBF, 0);
    }
    for (int number = 1;; ++number) {
        // Commands typed by hand come seconds apart; a window's game plays on meanwhile.
        if (standardInput) {
            simulation.IdleUntil(InputWaiting);
        }
        if (!std::getline(lines, line)) {
            break;
        }
        line = engine::Trim(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            RunLine(simulation, line, path, depth);
        } catch (const std::exception& error) {
            const std::string name = standardInput ? "input" : path.string();
            throw Failure(engine::Format("{0}:{1}: {2}\n  {3}", name, number, line, error.what()));
        }
    }
}

} // namespace

void RunScript(Simulation& simulation, const fs::path& path) {
    Run(simulation, path, 0);
}

} // namespace driver
