/*
 * Keeps preferences in a map in memory and saves the changed ones to a SQLite file in single
 * transactions. Opening checks that the file can be written, then loads every row; a damaged file
 * is renamed and an empty one takes its place. Changes only mark their keys, and a marked key with
 * no value means a deletion when it is written. Commit writes on the caller's thread, while
 * TakeChanges, WriteTaken and EndTaken, in that order, let the middle step run on another.
 */
#include "engine/device/PreferenceStore.hpp"

#include "engine/base/Log.hpp"
#include "engine/device/FolderRefused.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <limits>
#include <optional>

namespace engine {
namespace {

struct DatabaseError : std::runtime_error {
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), code(code) {}

    /// As against trouble with the disk, which says nothing about the data.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

// A row and the end of the rows are ordinary outcomes of a step, so they pass through for Step to
// tell apart.
int Checked(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code);
    }
    return code;
}

/// One SQL statement. Bound texts must outlive its steps.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        Checked(sqlite3_prepare_v2(database, sql, -1, &handle, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(handle); }

    // Parameters are numbered from 1, while the columns read below are numbered from 0.
    void Bind(int index, int value) { Checked(sqlite3_bind_int(handle, index, value)); }
    void Bind(int index, float value) { Checked(sqlite3_bind_double(handle, index, value)); }
    void Bind(int index, const std::string& value) {
        Checked(sqlite3_bind_text64(handle, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read.
    bool Step() { return Checked(sqlite3_step(handle)) == SQLITE_ROW; }

    std::string TextAt(int column) const {
        // The text is fetched before its length, since fetching may convert the value and the
        // length must be that of the converted text. The explicit length also keeps zero bytes
        // inside a text.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
        return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(handle, column))};
    }

    // The table declares no type for its value column, so SQLite keeps the type that was bound: an
    // int comes back as an int, and the float 1.0 as a float.
    PreferenceValue ValueAt(int column) const {
        switch (sqlite3_column_type(handle, column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(handle, column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(handle, column));
            case SQLITE_NULL: // How SQLite stores a NaN.
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return TextAt(column);
        }
    }

private:
    sqlite3_stmt* handle = nullptr;
};

/// Refuses a file that cannot be written: all that would be played on it is lost, so the start says so at
/// once. The file itself, not its folder: a file kept writable in a folder that is not still starts, and
/// warns in play that it cannot save.
void CheckWritable(const std::filesystem::path& path) {
    // Creates the file when there is none, readable and writable by its owner only. SQLite takes
    // an empty file for an empty database.
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw FolderRefused(FolderRefused::Cause::Unwritable, path.parent_path(), errno);
    }
    close(descriptor);
}

// Not a `Global`: it watches every store of the process, across restarts of the game.
PreferenceStore::CommitWitness commitWitness;

} // namespace

/// The database behind a store.
class PreferenceStore::File {
public:
    File(const std::string& path, Durability durability) : path(path), durability(durability) {
        CheckWritable(path);
    }

    Values Load() {
        try {
            return OpenAndRead();
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) {
                // Trouble that is not damage leaves the file where it is, since its data may be
                // whole.
                throw std::runtime_error("The saved game in " + path + " cannot be read: " + error.what());
            }
        }
        SetAside();
        // The old file has been moved away, so this begins a new one. A second failure goes to the
        // caller.
        return OpenAndRead();
    }

    void Write(const Values& values, const std::set<std::string>& keys) {
        try {
            // Takes the write lock at the start, so a file that is locked elsewhere fails here
            // rather than halfway through the keys.
            Execute("BEGIN IMMEDIATE");
            // Created here, not on opening, so that the game also starts on a full disk.
            Execute("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                WriteEntry(key, found == values.end() ? nullptr : &found->second);
            }
            Execute("COMMIT");
        } catch (const DatabaseError&) {
            // The result is ignored: SQLite may have ended the transaction itself, or it may not
            // have begun, and the first error is the one to report.
            sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void Execute(const char* sql) { Checked(sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr)); }

    std::string Ask(const char* sql) {
        Statement question(database.get(), sql);
        return question.Step() ? question.TextAt(0) : "";
    }

    Values OpenAndRead() {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open(path.c_str(), &opened);
        // SQLite may hand back a handle even when opening fails, so it is owned before the code is
        // checked.
        database.reset(opened);
        Checked(code);
        Execute(durability == Durability::PowerLoss ? "PRAGMA synchronous = FULL"
                                                    : "PRAGMA synchronous = OFF");
        if (Ask("PRAGMA integrity_check") != "ok") {
            throw DatabaseError(SQLITE_CORRUPT);
        }
        Values values;
        // A new file has no table until the first write, and "0" skips the reading. A file with
        // other tables but no preferences fails with SQLITE_ERROR, which counts as damage.
        if (Ask("SELECT count(*) FROM sqlite_schema") != "0") {
            Statement rows(database.get(), "SELECT key, value FROM preferences");
            while (rows.Step()) {
                values.emplace(rows.TextAt(0), rows.ValueAt(1));
            }
        }
        return values;
    }

    // A null value deletes the key's row; deleting a key that was never saved does nothing.
    void WriteEntry(const std::string& key, const PreferenceValue* value) {
        Statement change(database.get(), value ? "INSERT OR REPLACE INTO preferences VALUES (?, ?)"
                                               : "DELETE FROM preferences WHERE key = ?");
        change.Bind(1, key);
        if (value) {
            std::visit([&](const auto& held) { change.Bind(2, held); }, *value);
        }
        change.Step();
    }

    void SetAside() {
        // Closed before the renaming, so that no open handle follows the file to its new name.
        database.reset();
        std::string aside;
        // The empty name forces a first pass; if ".damaged-1" exists, the next pass tries
        // ".damaged-2".
        for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
            aside = path + ".damaged-" + std::to_string(number);
        }
        std::filesystem::rename(path, aside);
        std::error_code absent;
        // A journal left behind could be taken for the new database's own and played back into it.
        // Often there is none, so a failure here is ignored.
        std::filesystem::rename(path + "-journal", aside + "-journal", absent);
        Log::Error("The preferences were damaged and have been set aside as {}", aside);
    }

    std::string path;
    Durability durability;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database{nullptr, sqlite3_close};
};

PreferenceStore::PreferenceStore() = default;

// The file is declared before the values in the class, so it is ready when they are loaded from
// it.
PreferenceStore::PreferenceStore(const std::filesystem::path& path, Durability durability)
    : file(std::make_unique<File>(path, durability)), values(file->Load()) {}

// Defined here, where File is complete, as its unique_ptr requires.
PreferenceStore::~PreferenceStore() = default;

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // Values of different types differ, so the int 1 replaces the float 1.0 and marks a change. A
    // NaN equals nothing and is marked each time.
    if (const PreferenceValue* old = Find(key); old && *old == value) {
        return;
    }
    values.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

void PreferenceStore::Erase(std::string_view key) {
    if (const auto found = values.find(key); found != values.end()) {
        // Marked before the erasure, since the view may point into the entry's own key.
        changedKeys.emplace(key);
        values.erase(found);
    }
}

void PreferenceStore::Clear() {
    for (const auto& [key, value] : values) {
        changedKeys.insert(key);
    }
    values.clear();
}

void PreferenceStore::SetCommitWitness(CommitWitness witness) {
    commitWitness = std::move(witness);
}

bool PreferenceStore::Commit() {
    // Without a file there is nothing to write, so the changes simply count as committed.
    if (file && HasChanges() && !WriteChanges()) {
        return false;
    }
    changedKeys.clear();
    failing = false;
    return true;
}

bool PreferenceStore::WriteChanges() {
    const std::optional<std::string> error = Write(values, changedKeys);
    Failed(error);
    return !error;
}

// Reads only its arguments, the file and the witness, not the store's values or changed keys, so
// it can run beside changes to them. Callers make sure that there is a file.
std::optional<std::string> PreferenceStore::Write(const Values& written,
                                                  const std::set<std::string>& keys) const {
    if (commitWitness) {
        commitWitness(CommitStage::Writing, written, keys);
    }
    try {
        file->Write(written, keys);
    } catch (const DatabaseError& error) {
        if (commitWitness) {
            commitWitness(CommitStage::Failed, written, keys);
        }
        return error.what();
    }
    if (commitWitness) {
        commitWitness(CommitStage::Written, written, keys);
    }
    return std::nullopt;
}

// Three failures in a row log one line; a success in between lets the next failure be logged
// again.
void PreferenceStore::Failed(const std::optional<std::string>& error) {
    if (error && !failing) {
        Log::Error("The preferences could not be saved and will be tried again: {}", *error);
    }
    failing = error.has_value();
}

size_t PreferenceStore::ChangedBytes() const {
    size_t bytes = 0;
    for (const std::string& key : changedKeys) {
        // An erased key finds null, which get_if accepts and answers with null, so it counts 0
        // bytes, as numbers do.
        const auto* text = std::get_if<std::string>(Find(key));
        bytes += text ? text->size() : 0;
    }
    return bytes;
}

PreferenceStore::Taken PreferenceStore::TakeChanges() {
    Taken taken;
    for (const std::string& key : changedKeys) {
        // An erased key goes into the keys alone, which the write takes as a deletion.
        if (const auto found = values.find(key); found != values.end()) {
            taken.values.emplace(key, found->second);
        }
    }
    taken.keys = std::exchange(changedKeys, {});
    return taken;
}

std::optional<std::string> PreferenceStore::WriteTaken(const Taken& taken) const {
    return !file || taken.keys.empty() ? std::nullopt : Write(taken.values, taken.keys);
}

void PreferenceStore::EndTaken(const Taken& taken, const std::optional<std::string>& error) {
    if (error) {
        // Only the keys come back, since the store still holds the newest values: if 5 was taken
        // and 7 set meanwhile, the next commit writes 7.
        changedKeys.insert(taken.keys.begin(), taken.keys.end());
    }
    // A success says nothing of the changes made meanwhile, which no commit has tried yet.
    if (error || changedKeys.empty()) {
        Failed(error);
    }
}

} // namespace engine
