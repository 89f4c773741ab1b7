#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Json.hpp"

struct sqlite3;

namespace services {

/// Adds to the server's schema. Declare one at namespace scope: `const Table codes("codes (code TEXT)");`.
struct Table {
    explicit Table(std::string definition);
};

/// The server's SQLite file. Failures throw.
class Database {
public:
    /// Creates the file and the tables that it lacks.
    explicit Database(const std::filesystem::path& path);
    Database(const Database&) = delete;
    ~Database();

    /// Runs one statement with the values in place of its "?"s. Each row is an object of its columns.
    /// The statement is a literal, so that nothing from a request can become part of it.
    std::vector<engine::Json> Run(const char* statement, std::initializer_list<engine::Json> values = {});
    /// The first row, or null.
    engine::Json First(const char* statement, std::initializer_list<engine::Json> values = {});

private:
    sqlite3* connection = nullptr;
};

} // namespace services
