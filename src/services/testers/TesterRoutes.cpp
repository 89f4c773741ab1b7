// The server's side of the testers' devices, and of the snapshots and macros that they share.

#include "engine/base/Encoding.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Text.hpp"
#include "services/server/Route.hpp"

namespace services {
namespace {

using engine::Json;

const Table devices(
    "tester_devices (id TEXT PRIMARY KEY, email TEXT, description TEXT, OS TEXT, resH TEXT, resW TEXT, "
    "keyHash TEXT, verified INTEGER)");
const Table uploads(
    "tester_uploads (id INTEGER PRIMARY KEY, kind TEXT, name TEXT, description TEXT, device TEXT, version "
    "TEXT, creationTime TEXT, text TEXT)");

Json Answer(bool success, Json message) {
    return Json::Object({{"success", success ? 1 : 0}, {"message", std::move(message)}});
}

std::string HashOf(const std::string& key) {
    return engine::ToHex(engine::Sha256(key));
}

std::string NewKey() {
    uint32_t number = 0;
    std::memcpy(&number, engine::SecureRandomBytes(sizeof number).data(), sizeof number);
    return engine::ToText(number % 1'000'000, "D6");
}

const Route registerDevice("POST", "/api/v2/cheats/game/devices", [](ServerRequest& request) {
    const std::string& id = request.Field("deviceUniqueIdentifier");
    const std::string& email = request.Field("mailAddress");
    const std::string key = NewKey();
    request.database.Run("INSERT OR REPLACE INTO tester_devices VALUES (?, ?, ?, ?, ?, ?, ?, 0)",
                         {id, email, request.Field("deviceDescription"), request.Field("OS"),
                          request.Field("resH"), request.Field("resW"), HashOf(key)});
    // This server sends no mail, so the letter waits in a folder.
    const auto letter = request.dataFolder / "outbox" / ("tester-" + HashOf(id).substr(0, 12) + ".txt");
    const std::string text = engine::Format("To: {0}\n\nYour key: {1}\n", email, key);
    if (!engine::WriteFile(letter, text, engine::FileAccess::Owner)) {
        throw Refusal(500, "The key cannot be sent");
    }
    return Answer(true, "Registered; the key is on its way to " + email);
});

const Route verifyDevice("POST", "/api/v2/cheats/game/verifyDevice", [](ServerRequest& request) {
    const Json device = request.database.First(
        "UPDATE tester_devices SET verified = 1 WHERE id = ? AND keyHash = ? RETURNING id",
        {request.Field("deviceUniqueIdentifier"), HashOf(request.Field("key"))});
    return device.IsNull() ? Answer(false, "Wrong key") : Answer(true, "Verified");
});

/// Ids begin at 100001, since the game only takes those of six digits.
Json Store(ServerRequest& request, const char* kind, const std::string& textField) {
    const Json row = request.database.First(
        "INSERT INTO tester_uploads SELECT COALESCE(MAX(id), 100000) + 1, ?, ?, ?, ?, ?, ?, ? FROM "
        "tester_uploads RETURNING id",
        {kind, request.Field("name"), request.Field("description"), request.Field("deviceUniqueIdentifier"),
         request.Field("version"), request.Field("creationTime"), request.Field(textField)});
    Json answer = Answer(true, "Stored");
    answer.Set("insertId", row["id"]);
    return answer;
}

/// Null when there is none.
Json Fetch(ServerRequest& request, const char* kind, const char* idMember, const char* textMember) {
    Json row = request.database.First("SELECT * FROM tester_uploads WHERE kind = ? AND id = ?",
                                      {kind, engine::ParseInt(request.rest).value_or(0)});
    if (row.IsNull()) {
        return row;
    }
    const Json device = request.database.First(
        "SELECT description, OS, resH, resW FROM tester_devices WHERE id = ?", {row["device"]});
    return Json::Object({{idMember, row["id"]},
                         {"name", row["name"]},
                         {"description", row["description"]},
                         {"device", device},
                         {"version", row["version"]},
                         {"creationTime", row["creationTime"]},
                         {textMember, row["text"]}});
}

const Route uploadSnapshot("POST", "/api/v2/cheats/game/snapshots",
                           [](ServerRequest& request) { return Store(request, "snapshot", "json"); });

const Route downloadSnapshot("GET", "/api/v2/cheats/game/snapshots/*", [](ServerRequest& request) {
    const Json snapshot = Fetch(request, "snapshot", "idSnapshot", "json");
    return snapshot.IsNull() ? Answer(false, "There is no such snapshot")
                             : Json::Object({{"success", 1}, {"bundle", snapshot}});
});

const Route uploadMacro("POST", "/api/v2/cheats/game/macros",
                        [](ServerRequest& request) { return Store(request, "macro", "macro"); });

const Route downloadMacro("GET", "/api/v2/cheats/game/macros/*", [](ServerRequest& request) {
    const Json macro = Fetch(request, "macro", "idMacro", "macro");
    return Answer(!macro.IsNull(), macro);
});

} // namespace
} // namespace services
