#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Guid.hpp"

namespace engine {
class Json;
}

namespace trovelle {

/// One entry of the saved list.
struct UserVariableBase {
    engine::Guid idVariable;
    /// None counts as not saved.
    std::optional<std::string> value;
};

/// The list as it is stored, and as backups hold it.
std::string WriteSaveList(const std::vector<UserVariableBase>& entries);
/// The same list, written without the texts kept from the last save, so that it may be written on another
/// thread.
std::string WriteSaveListAnew(const std::vector<UserVariableBase>& entries);
/// Writes ahead the texts of changed entries, about so many bytes of values, for the next WriteSaveList to
/// take; true when none was left to write.
bool PrepareSaveList(const std::vector<UserVariableBase>& entries, size_t bytes);
/// Throws JsonError unless every entry can be read. An empty text is an empty list.
std::vector<UserVariableBase> ReadSaveList(std::string_view text);

/// The entry of a variable that reading the list keeps, the last of its id; null when there is none.
const UserVariableBase* LastEntryOf(const std::vector<UserVariableBase>& entries, engine::Guid id);

/// A member of a stored object, whose names may be in any case; null when it is absent.
const engine::Json& StoredMember(const engine::Json& object, std::string_view name);

} // namespace trovelle
