#pragma once

#include "apps/driver/Arguments.hpp"
#include "apps/driver/Simulation.hpp"

namespace driver {

/// Whether the game must have booted before a command runs.
enum class Boot { First, NotNeeded };

/// Adds a script command. Declare one at namespace scope in any .cpp of the driver.
struct Command {
    using Action = void (*)(Simulation&, Arguments&);

    /// The usage's leading lower-case words are the command's name, as in "set pref KEY VALUE".
    Command(std::string_view usage, Action action, Boot boot = Boot::First);

    static void Run(Simulation& simulation, Arguments& arguments);
};

/// Adds something that `expect` and `until` can ask for. Declare one like a `Command`.
struct Condition {
    /// Gives what stands in the way, or nothing when the condition holds.
    using Check = std::function<std::optional<std::string>()>;
    using Reader = Check (*)(Arguments&);

    Condition(std::string_view usage, Reader reader);

    static Check Read(Arguments& arguments);
    /// Reads "= VALUE", "!= VALUE", "< N", "<= N", "> N", ">= N" or "contains TEXT", to be held against a
    /// value that may be unset.
    static Check ReadComparison(Arguments& arguments, std::function<std::optional<std::string>()> value);
};

} // namespace driver
