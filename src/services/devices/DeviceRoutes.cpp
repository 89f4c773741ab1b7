#include "services/devices/DeviceRoutes.hpp"

#include "services/server/Route.hpp"

namespace services {
namespace {

using engine::Json;

const Table addresses("pushAddresses (deviceId TEXT, address TEXT, PRIMARY KEY (deviceId, address))");
const Table inbox("pushInbox (deviceId TEXT, message TEXT)");
const Table nodes("deviceNodes (path TEXT PRIMARY KEY, value TEXT)");

void Register(Database& database, const std::string& deviceId, const Json& addresses) {
    // Only what differs is written, so that asking for news leaves the disk alone.
    database.Run(
        "DELETE FROM pushAddresses WHERE deviceId = ? AND address NOT IN (SELECT value FROM json_each(?))",
        {deviceId, addresses.Dump()});
    for (const Json& address : addresses.Items()) {
        database.Run("INSERT OR IGNORE INTO pushAddresses VALUES (?, ?)", {deviceId, address.AsText()});
    }
}

Json TakeMessages(Database& database, const std::string& deviceId) {
    Json messages = Json::Array();
    for (const Json& row :
         database.Run("SELECT message FROM pushInbox WHERE deviceId = ? ORDER BY rowid", {deviceId})) {
        messages.Append(Json::Parse(row["message"].AsText()));
    }
    database.Run("DELETE FROM pushInbox WHERE deviceId = ?", {deviceId});
    return messages;
}

const Route news("POST", "/devices/news", [](ServerRequest& request) {
    const Json body = request.JsonBody();
    const std::string& deviceId = body["deviceId"].AsText();
    Json reachedAt = body["topics"];
    reachedAt.Append(body["token"]);
    Register(request.database, deviceId, reachedAt);
    const Json node =
        request.database.First("SELECT value FROM deviceNodes WHERE path = ?", {"Users/" + deviceId});
    return Json::Object({{"node", node.IsNull() ? Json() : Json::Parse(node["value"].AsText())},
                         {"messages", TakeMessages(request.database, deviceId)}});
});

} // namespace

void SendPush(Database& database, const std::string& address, const Json& message) {
    database.Run("INSERT INTO pushInbox SELECT deviceId, ? FROM pushAddresses WHERE address = ?",
                 {message.Dump(), address});
}

void SetDeviceNode(Database& database, const std::string& path, const Json& value) {
    database.Run("REPLACE INTO deviceNodes VALUES (?, ?)", {path, value.Dump()});
}

} // namespace services
