#include "services/server/Database.hpp"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include "engine/base/Files.hpp"

namespace services {
namespace {

using engine::Json;

constexpr int longestLockMilliseconds = 30000;

std::vector<std::string>& Definitions() {
    static std::vector<std::string> definitions;
    return definitions;
}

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

Database::Database(const std::filesystem::path& path, DatabaseRoom room) : path(path), room(room) {
    try {
        // The records hold addresses and the hashes of keys and tokens.
        if (!engine::CreatePrivateFolder(path.parent_path())) {
            throw std::runtime_error("Cannot create the folder of " + path.string());
        }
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
    const uintmax_t pageBytes = static_cast<uintmax_t>(First("PRAGMA page_size")["page_size"].AsInt64());
    const uintmax_t pages = static_cast<uintmax_t>(First("PRAGMA page_count")["page_count"].AsInt64());
    const uintmax_t growth = free > room.keptFreeBytes ? (free - room.keptFreeBytes) / pageBytes : 0;
    // SQLite keeps no fewer pages than the file has, so that what it holds stays readable.
    const uintmax_t most = std::min(pages + growth, room.largestBytes / pageBytes);
    // A pragma takes no bound value; the number is made here, never from a request.
    Run(fmt::format("PRAGMA max_page_count = {}", most).c_str());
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
