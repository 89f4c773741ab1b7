/*
 * Builds a run's options from defaults, then the script's first line, then the command line, each
 * overriding the one before. The command line is therefore read twice: first into a throwaway,
 * just to learn which script to open. Flags can only be switched on, and `--content` folders from
 * both sources add up.
 */
#include "apps/driver/Options.hpp"

#include "apps/driver/Arguments.hpp"
#include "engine/base/Text.hpp"

#include <fstream>

namespace driver {
namespace {

namespace fs = std::filesystem;

// The options that take no value.
constexpr std::string_view windowFlag = "--window";
constexpr std::string_view liveNetworkFlag = "--live-network";
constexpr std::string_view durableFlag = "--durable";

bool ApplyFlag(Options& options, std::string_view name) {
    if (name == windowFlag) {
        options.window = true;
    } else if (name == liveNetworkFlag) {
        options.liveNetwork = true;
    } else if (name == durableFlag) {
        options.durable = true;
    } else {
        return false;
    }
    return true;
}

// "1280x720" gives 1280 and 720. A lone "1280" is both front and back, so only the count of sides
// rejects it; a side that does not parse becomes 0 and fails too.
std::optional<glm::ivec2> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const glm::ivec2 size{engine::ParseInt(sides.front()).value_or(0),
                          engine::ParseInt(sides.back()).value_or(0)};
    return sides.size() == 2 && size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

/// Relative paths start from `folder`.
void Apply(Options& options, const std::string& name, const std::string& value, const fs::path& folder) {
    const auto valid = [&](const auto& parsed) {
        return parsed ? *parsed : throw Failure(engine::Format("\"{0}\" will not do for {1}", value, name));
    };
    if (name == "--data") {
        // Joining with an absolute value drops `folder`, so absolute paths stay as given.
        options.data = folder / value;
    } else if (name == "--commits") {
        options.commits = folder / value;
    } else if (name == "--shots") {
        options.shots = folder / value;
    } else if (name == "--content") {
        options.extraContent.push_back(
            valid(fs::is_directory(folder / value) ? std::optional(folder / value) : std::nullopt));
    } else if (name == "--size") {
        options.size = valid(ParseSize(value));
    } else if (name == "--clock") {
        options.clock = valid(engine::DateTime::Parse(value));
    } else if (name == "--seed") {
        options.seed = valid(engine::ParseInt(value));
    } else {
        throw Failure("there is no option " + name);
    }
}

void ApplyCommandLine(Options& options, const std::vector<std::string>& words) {
    for (auto word = words.begin(); word != words.end(); ++word) {
        if (ApplyFlag(options, *word)) {
            continue;
        }
        // The first bare word is the script; a second one, or an option with no word after it,
        // throws. In "--seed 7 walk.txt" the 7 is consumed as the value, leaving walk.txt as the
        // script.
        if (!word->starts_with("--") && options.script.empty()) {
            options.script = *word;
        } else if (!word->starts_with("--") || word + 1 == words.end()) {
            throw Failure("did not expect " + *word + " on its own");
        } else {
            const std::string& name = *word;
            Apply(options, name, *++word, fs::current_path());
        }
    }
}

void ApplyFirstLine(Options& options, const fs::path& script) {
    std::string line;
    // With no script, or one that cannot be opened, the line stays empty and nothing is applied.
    std::getline(std::ifstream(script), line);
    Arguments words(line);
    if (!words.Skip("# options:")) {
        return;
    }
    while (!words.AtEnd()) {
        const std::string name = words.Word("an option");
        if (ApplyFlag(options, name)) {
            continue;
        }
        Apply(options, name, words.Word("a value for " + name), ProjectRoot());
    }
}

} // namespace

fs::path ProjectRoot() {
    // The build links the content folder beside the program.
    return fs::canonical(fs::canonical("/proc/self/exe").parent_path() / "content").parent_path();
}

Options Options::Read(const std::vector<std::string>& commandLine) {
    Options given;
    ApplyCommandLine(given, commandLine);

    Options options;
    options.shots = ProjectRoot() / "build/shots" / given.script.stem();
    ApplyFirstLine(options, given.script);
    ApplyCommandLine(options, commandLine);
    return options;
}

} // namespace driver
