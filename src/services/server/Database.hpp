#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Json.hpp"

struct sqlite3;

namespace services {

/// Adds to the server's schema. Declare one at namespace scope: `const Table codes("codes (code TEXT)");`.
struct Table {
    explicit Table(std::string definition);
};

/// Thrown when a write would take the file past what it may hold, or the disk past what it must keep free.
struct DatabaseFull : std::runtime_error {
    using runtime_error::runtime_error;
};

/// How far the file may grow.
struct DatabaseRoom {
    /// Whoever fills the file with the server's records, it stays this small.
    uintmax_t largestBytes = uintmax_t{512} << 20;
    /// The disk is shared with the game's save, which must always find room to be written.
    uintmax_t keptFreeBytes = uintmax_t{256} << 20;
    /// Of what the file may hold, the last part only an owner's write takes (see `Database::CheckShare`), so
    /// that however much strangers store, an account can still sign in, renew its token and be reset.
    uintmax_t keptForOwnersBytes = uintmax_t{32} << 20;
};

class Database;

/// What makes way for an owner's write that finds no room: records that strangers make at will. Declare one
/// at namespace scope beside the tables that it frees; it is told how many bytes to free, and frees about as
/// many, or all that it may.
struct GivesWay {
    using Freeing = std::function<void(Database&, uintmax_t bytes)>;
    explicit GivesWay(Freeing freeing);
};

/// The server's SQLite file. Failures throw.
class Database {
public:
    /// Creates the file and the tables that it lacks.
    explicit Database(const std::filesystem::path& path, DatabaseRoom room = {});
    Database(const Database&) = delete;
    ~Database();

    /// Runs one statement with the values in place of its "?"s. Each row is an object of its columns.
    /// The statement is a literal, so that nothing from a request can become part of it.
    std::vector<engine::Json> Run(const char* statement, std::initializer_list<engine::Json> values = {});
    /// The first row, or null.
    engine::Json First(const char* statement, std::initializer_list<engine::Json> values = {});

    /// Before a transaction: how much it may add is what the disk has free beyond what it keeps, within the
    /// file's own limit. A write past it throws `DatabaseFull`, and what was stored stays.
    void LimitGrowth();
    /// Before the transaction ends: throws `DatabaseFull` when a write that is not an owner's has taken what
    /// is stored into the room kept for the owners. A write that adds nothing, or frees, is always let
    /// through.
    void CheckShare(bool forAnOwner);
    /// In a transaction of its own, has what gives way free the room kept for the owners, and a little more.
    void MakeRoom();
    /// Undoes the open transaction, if a failure has not already undone it.
    void RollBack();

private:
    /// The pages that hold records, the file's free ones apart.
    uintmax_t UsedPages();

    const std::filesystem::path path;
    const DatabaseRoom room;
    sqlite3* connection = nullptr;
    // As `LimitGrowth` found them.
    uintmax_t pageBytes = 4096;
    uintmax_t usedPagesBefore = 0;
    uintmax_t strangersPages = 0;
};

} // namespace services
