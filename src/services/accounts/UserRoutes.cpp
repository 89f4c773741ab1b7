// The user service. It knows its four GraphQL operations by their names and does not read the documents.
#include "services/accounts/AuthTypes.hpp"
#include "services/server/Tokens.hpp"

namespace services {
namespace {

using engine::Json;

const Table users(
    "users (uid TEXT PRIMARY KEY REFERENCES accounts ON DELETE CASCADE, name TEXT, email TEXT, "
    "deviceId TEXT, raw TEXT DEFAULT '', avatar TEXT DEFAULT '', export TEXT DEFAULT '')");

Json CurrentUser(Database& database, const std::string& uid) {
    return Json::Object({{"me", database.First("SELECT * FROM users WHERE uid = ?", {uid})}});
}

/// The address that the account's login proved, whatever the payload claims: empty for a guest.
std::string ProvenEmail(Database& database, const std::string& uid) {
    const Json login = database.First("SELECT name FROM logins WHERE uid = ? AND providerId = ?",
                                      {uid, ProviderId::password});
    return login.IsNull() ? "" : login["name"].AsText();
}

/// The install's own label, which the game makes at random and nothing takes as proof. It is kept only in the
/// form that the game gives it (a GUID in Base64, at most 22 letters, digits and "/"), so that a record never
/// names a device of another's, whose ids are longer, nor holds anything else; otherwise it is empty.
std::string CloudDeviceId(const Json& payload) {
    constexpr size_t longest = 22;
    const std::string id = payload["deviceId"].IsText() ? payload["deviceId"].AsText() : "";
    const bool made = id.size() <= longest && std::ranges::all_of(id, [](char c) {
                          return std::isalnum(static_cast<unsigned char>(c)) || c == '/';
                      });
    return made ? id : "";
}

Json CreateUser(Database& database, const std::string& uid, const Json& payload) {
    const Json created = database.First(
        "INSERT OR IGNORE INTO users (uid, name, email, deviceId) VALUES (?, ?, ?, ?) RETURNING uid",
        {uid, payload["name"].AsText(), ProvenEmail(database, uid), CloudDeviceId(payload)});
    return Json::Object({{"createUser", !created.IsNull()}});
}

Json UpdateUser(Database& database, const std::string& uid, const Json& payload) {
    database.Run("UPDATE users SET name = ?, email = ?, deviceId = ?, avatar = ?, raw = ? WHERE uid = ?",
                 {payload["name"].AsText(), ProvenEmail(database, uid), CloudDeviceId(payload),
                  payload["avatar"].AsText(), payload["raw"].AsText(), uid});
    return CurrentUser(database, uid);
}

Json ScheduleUserDelete(Database& database, const std::string& uid, int days) {
    if (days != 0) {
        throw Refusal(400, "A record can only be deleted at once");
    }
    database.Run("DELETE FROM users WHERE uid = ?", {uid});
    return Json::Object({{"scheduleUserDelete", true}});
}

Json Execute(Database& database, const std::string& uid, const std::string& operation,
             const Json& variables) {
    if (operation == "CurrentUser") {
        return CurrentUser(database, uid);
    }
    if (operation == "CreateUser") {
        return CreateUser(database, uid, variables["payload"]);
    }
    if (operation == "UpdateUser") {
        return UpdateUser(database, uid, variables["payload"]);
    }
    if (operation == "ScheduleUserDelete") {
        return ScheduleUserDelete(database, uid, variables["days"].AsInt());
    }
    throw Refusal(400, "There is no such operation");
}

// A record may be of megabytes, which take a tenth of a second to read or write: many clients who asked for
// one guest's at once had held every quick answer, the news and a guest's sign-in among them, behind all of
// theirs. So the records wait in lanes of the account whose token names them, in turn with the quick routes:
// one guest with sixteen tokens had been sixteen lanes, and fifteen such guests had held a player's own
// record some fifteen seconds.
const Route graphql(
    "POST", "/users/graphql", Route::Pace::Owned, Route::Body::Large, [](ServerRequest& request) {
        // The token alone says whose record it is.
        const std::string uid = Tokens::id.BearerOf(request);
        const Json body = request.TakeJsonBody();
        return Json::Object(
            {{"data", Execute(request.database, uid, body["operationName"].AsText(), body["variables"])}});
    });

} // namespace
} // namespace services
