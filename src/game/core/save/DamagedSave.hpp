#pragma once

#include "game/core/save/UserVariableBase.hpp"

namespace trovelle {

class SaveController;
class VariableBase;

/// The entries that are still whole in a list that cannot be read as one.
std::vector<UserVariableBase> SalvageSaveList(std::string_view text);

/// Sets aside each value that is not of its variable's type, which then has its default again. Whether a
/// record has the right fields is for its reader to say.
void SetAsideUnreadableValues(const SaveController& declarations, std::vector<UserVariableBase>& entries);
/// Throws JsonError, naming the variable, at the first value that is not of its variable's type. Each record
/// is left as the game writes it, with what its reader takes alone; whether any was rewritten so.
bool RequireReadableValues(const SaveController& declarations, std::vector<UserVariableBase>& entries);
/// Throws JsonError, naming the variable, when a write of the text would not be kept whole: the next start
/// would set it aside as of another type, its record's reader would refuse it, or, being the game's version,
/// the start would wipe the save for it. A change from elsewhere (a cheat) is judged so, as a backup is, and
/// kept as a backup's record is: the text to write in its place, where its reader mends it, is given.
std::optional<std::string> RequireKeepable(const VariableBase& variable, const std::string& text);

} // namespace trovelle
