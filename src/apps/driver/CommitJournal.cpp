/*
 * Appends a line of JSON to a file for each stage of a preference commit. The writing stage lists
 * the keys with their values; the other stages give only their name, so a reader must pair them
 * with the line before.
 */
#include "apps/driver/CommitJournal.hpp"

#include "apps/driver/Arguments.hpp"
#include "engine/base/Json.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace driver {
namespace {

using Stage = engine::PreferenceStore::CommitStage;

engine::Json ValueOf(const engine::PreferenceValue* value) {
    if (!value) {
        return {};
    }
    return std::visit([](const auto& held) { return engine::Json(held); }, *value);
}

std::string LineOf(Stage stage, const engine::PreferenceStore::Values& values,
                   const std::set<std::string>& keys) {
    if (stage != Stage::Writing) {
        return engine::Json::Object({{"stage", stage == Stage::Written ? "written" : "failed"}}).Dump();
    }
    engine::Json written = engine::Json::Object();
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        // A key that has no value in the store is still listed, with an empty Json, so that it is
        // not lost from the record.
        written.Set(key, ValueOf(found == values.end() ? nullptr : &found->second));
    }
    return engine::Json::Object({{"stage", "writing"}, {"values", std::move(written)}}).Dump();
}

} // namespace

CommitJournal::CommitJournal(const std::filesystem::path& path)
    : descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (descriptor < 0) {
        // Throwing here means that the destructor never runs with a descriptor that was not
        // opened.
        throw Failure("cannot write the journal of commits " + path.string());
    }
}

CommitJournal::~CommitJournal() {
    close(descriptor);
}

void CommitJournal::Note(Stage stage, const engine::PreferenceStore::Values& values,
                         const std::set<std::string>& keys) const {
    // One write a line, so that a kill leaves no line in part.
    const std::string line = LineOf(stage, values, keys) + "\n";
    // A write that takes only part of the line counts as failed too.
    if (write(descriptor, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        throw Failure("the journal of commits could not be written");
    }
}

} // namespace driver
