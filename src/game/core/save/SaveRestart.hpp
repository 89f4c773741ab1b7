#pragma once

#include <string>

namespace trovelle {

/// Restores a backup and starts the game again. Nothing that the old game writes on its way out reaches the
/// save. False, with nothing changed, when the text is no backup.
bool RestoreAndRestart(const std::string& backup);

} // namespace trovelle
