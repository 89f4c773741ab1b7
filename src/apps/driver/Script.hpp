#pragma once

#include "apps/driver/Simulation.hpp"

namespace driver {

/// Runs the commands of a file, or of standard input when the path is empty, one line after another.
/// Whatever goes wrong comes out as a `Failure` that names the line.
void RunScript(Simulation& simulation, const std::filesystem::path& path);

} // namespace driver
