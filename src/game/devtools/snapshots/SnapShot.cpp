/*
 * Builds a snapshot's file name and path, and reads its save text back. The record holds only the
 * name; Path turns it into a .txt in the snapshots folder, and GetJSON hands out what it finds
 * there only if IsSaveText accepts it.
 */
#include "game/devtools/snapshots/SnapShot.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Text.hpp"
#include "game/core/save/UserVariableBase.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"

namespace trovelle {

DESCRIBE(SnapShot) {
    type.Field("idServer", &SnapShot::idServer);
    type.Field("branch", &SnapShot::branch);
    type.Field("timestamp", &SnapShot::timestamp);
    type.Field("file", &SnapShot::file);
    type.Field("type", &SnapShot::type);
    type.Field("author", &SnapShot::author);
    type.Field("prevFile", &SnapShot::prevFile);
    type.Field("nextFile", &SnapShot::nextFile);
    type.Field("name", &SnapShot::name);
    type.Field("description", &SnapShot::description);
    type.Field("important", &SnapShot::important);
    type.Field("version", &SnapShot::version);
    type.Field("os", &SnapShot::os);
}

std::string SnapShot::FileFor(engine::DateTime date) {
    return "Snapshot_" + engine::Replace(engine::Replace(date.ToString(), " ", "T"), ":", "-");
}

std::filesystem::path SnapShot::Path() const {
    // The name comes from a file that anyone may edit, and must not lead out of the folder.
    return SnapShotDB::Folder() / std::filesystem::path(file + ".txt").filename();
}

std::optional<std::string> SnapShot::GetJSON() const {
    const auto text = engine::ReadFile(Path());
    return text && IsSaveText(*text) ? text : std::nullopt;
}

bool IsSaveText(const std::string& text) {
    try {
        // The list read here is dropped, as only a JsonError matters. Text that passes must also
        // have an array at its top level.
        ReadSaveList(text);
        return engine::Json::Parse(text).IsArray();
    } catch (const engine::JsonError&) {
        return false;
    }
}

} // namespace trovelle
