#include "services/server/Database.hpp"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <cstring>

#include "engine/base/Files.hpp"
#include "engine/base/OwnFolder.hpp"

namespace services {
namespace {

using engine::Json;

constexpr int longestLockMilliseconds = 30000;

std::vector<std::string>& Definitions() {
    static std::vector<std::string> definitions;
    return definitions;
}

std::vector<GivesWay::Freeing>& Givers() {
    static std::vector<GivesWay::Freeing> givers;
    return givers;
}

/// What is freed when the owners' room is whole and yet a write of theirs found none, as when the disk is
/// what is full.
constexpr uintmax_t moreFreedBytes = uintmax_t{1} << 20;

int Bind(sqlite3_stmt* statement, int position, const Json& value) {
    if (value.IsNull()) {
        return sqlite3_bind_null(statement, position);
    }
    if (value.IsText()) {
        const std::string& text = value.AsText();
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_int64(statement, position, value.IsBool() ? value.AsBool() : value.AsInt64());
}

Json ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(statement, column));
        default:
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
    }
}

Json ReadRow(sqlite3_stmt* statement) {
    Json row = Json::Object();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.Set(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    }
    return row;
}

} // namespace

Table::Table(std::string definition) {
    Definitions().push_back("CREATE TABLE IF NOT EXISTS " + definition);
}

GivesWay::GivesWay(Freeing freeing) {
    Givers().push_back(std::move(freeing));
}

Database::Database(const std::filesystem::path& path, DatabaseRoom room) : path(path), room(room) {
    try {
        // The records hold addresses and the hashes of keys and tokens, and the letters are cleared: a folder
        // of another user's, or a link of theirs to one of the player's, is neither filled nor cleared.
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
        const engine::FolderReach reach = engine::ReachOwnFolder(folder);
        if (reach.fault == engine::FolderFault::Foreign) {
            throw std::runtime_error("The folder " + folder.string() +
                                     " belongs to another user, or leads through a link of theirs");
        }
        if (reach.fault != engine::FolderFault::None) {
            throw std::runtime_error("Cannot create the folder of " + path.string() + ": " +
                                     std::strerror(reach.error));
        }
        // What another user made in it while it was open, such as an outbox that leads elsewhere, is not ours
        // to read, follow or clear.
        engine::ClosePrivateFolder(folder);
        if (sqlite3_open(path.c_str(), &connection) != SQLITE_OK) {
            throw std::runtime_error("Cannot open " + path.string());
        }
        using std::filesystem::perms;
        std::filesystem::permissions(path, perms::owner_read | perms::owner_write);
        sqlite3_busy_timeout(connection, longestLockMilliseconds);
        Run("PRAGMA foreign_keys = ON");
        Run("BEGIN IMMEDIATE");
        for (const std::string& definition : Definitions()) {
            Run(definition.c_str());
        }
        Run("COMMIT");
    } catch (...) {
        sqlite3_close(connection);
        throw;
    }
}

Database::~Database() {
    sqlite3_close(connection);
}

std::vector<Json> Database::Run(const char* statement, std::initializer_list<Json> values) {
    const auto expect = [this](bool succeeded) {
        if (succeeded) {
            return;
        }
        if (sqlite3_errcode(connection) == SQLITE_FULL) {
            throw DatabaseFull(sqlite3_errmsg(connection));
        }
        throw std::runtime_error(sqlite3_errmsg(connection));
    };
    sqlite3_stmt* prepared = nullptr;
    expect(sqlite3_prepare_v2(connection, statement, -1, &prepared, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);

    int position = 0;
    for (const Json& value : values) {
        expect(Bind(prepared, ++position, value) == SQLITE_OK);
    }
    std::vector<Json> rows;
    for (int step = sqlite3_step(prepared); step != SQLITE_DONE; step = sqlite3_step(prepared)) {
        expect(step == SQLITE_ROW);
        rows.push_back(ReadRow(prepared));
    }
    return rows;
}

void Database::LimitGrowth() {
    struct statvfs disk{};
    const uintmax_t free = statvfs(path.parent_path().c_str(), &disk) == 0
                               ? static_cast<uintmax_t>(disk.f_bavail) * disk.f_frsize
                               : 0;
    pageBytes = static_cast<uintmax_t>(First("PRAGMA page_size")["page_size"].AsInt64());
    const uintmax_t pages = static_cast<uintmax_t>(First("PRAGMA page_count")["page_count"].AsInt64());
    const uintmax_t growth = free > room.keptFreeBytes ? (free - room.keptFreeBytes) / pageBytes : 0;
    // SQLite keeps no fewer pages than the file has, so that what it holds stays readable.
    const uintmax_t most = std::min(pages + growth, room.largestBytes / pageBytes);
    // A pragma takes no bound value; the number is made here, never from a request.
    Run(fmt::format("PRAGMA max_page_count = {}", most).c_str());
    const uintmax_t ownersPages = room.keptForOwnersBytes / pageBytes;
    strangersPages = most > ownersPages ? most - ownersPages : 0;
    usedPagesBefore = UsedPages();
}

uintmax_t Database::UsedPages() {
    const auto pages = First("PRAGMA page_count")["page_count"].AsInt64();
    const auto free = First("PRAGMA freelist_count")["freelist_count"].AsInt64();
    return static_cast<uintmax_t>(std::max<int64_t>(pages - free, 0));
}

void Database::CheckShare(bool forAnOwner) {
    if (forAnOwner) {
        return;
    }
    // Counted in pages in use rather than by the file's size, since the pages that records free stay in the
    // file and are taken again first.
    const uintmax_t used = UsedPages();
    if (used > strangersPages && used > usedPagesBefore) {
        throw DatabaseFull("What strangers may store is full");
    }
}

void Database::MakeRoom() {
    const uintmax_t used = UsedPages();
    const uintmax_t beyond = used > strangersPages ? (used - strangersPages) * pageBytes : 0;
    Run("BEGIN IMMEDIATE");
    try {
        for (const GivesWay::Freeing& freeing : Givers()) {
            freeing(*this, beyond > 0 ? beyond : moreFreedBytes);
        }
        Run("COMMIT");
    } catch (...) {
        RollBack();
        throw;
    }
}

void Database::RollBack() {
    if (sqlite3_get_autocommit(connection) == 0) {
        Run("ROLLBACK");
    }
}

Json Database::First(const char* statement, std::initializer_list<Json> values) {
    std::vector<Json> rows = Run(statement, values);
    return rows.empty() ? Json() : std::move(rows.front());
}

} // namespace services
