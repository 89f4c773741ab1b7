#pragma once

#include "engine/device/PreferenceStore.hpp"

#include <filesystem>

namespace driver {

/// Notes each commit of the save in a file, a line of JSON as it starts to write, with the values that it
/// writes ("values", null for a key that it deletes), and a line as it has written them or failed ("stage").
/// Each line reaches the system whole as soon as it is told, so what it says survives a kill of the process:
/// a value whose commit the journal calls written must be on the disk, whenever the process died after.
class CommitJournal {
public:
    /// Appends to the file.
    explicit CommitJournal(const std::filesystem::path& path);
    CommitJournal(const CommitJournal&) = delete;
    ~CommitJournal();

    void Note(engine::PreferenceStore::CommitStage stage, const engine::PreferenceStore::Values& values,
              const std::set<std::string>& keys) const;

private:
    int descriptor;
};

} // namespace driver
