#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/DateTime.hpp"
#include "game/Common.hpp"

namespace trovelle {

/// How a snapshot came about: by the timer, before a restore, from the menu, downloaded or imported.
NAMED_ENUM(TypeSH, time, trigger, demand, online, backup);

/// The record of one copy of the save. The save's text is in a file of its own.
struct SnapShot {
    static constexpr int notOnServer = -1;

    /// Such as "Snapshot_2024-05-01T09-30-00.0000000".
    static std::string FileFor(engine::DateTime date);

    engine::DateTime Timestamp() const { return engine::DateTime::FromTicks(timestamp); }
    std::filesystem::path Path() const;
    /// None when the file is missing, or holds no save.
    std::optional<std::string> GetJSON() const;

    int idServer = notOnServer;
    int branch = 0;
    int64_t timestamp = 0;
    std::string file;
    TypeSH type = TypeSH::time;
    std::string author;
    // Its neighbours in its chain.
    std::string prevFile;
    std::string nextFile;
    std::string name;
    std::string description;
    /// An important one is never evicted, and does not count towards the limit.
    bool important = false;
    std::string version;
    std::string os;

    DESCRIBED(SnapShot);
};

using SnapShotPtr = std::shared_ptr<SnapShot>;

/// Whether the save system could restore this text.
bool IsSaveText(const std::string& text);

} // namespace trovelle
