#include "services/devices/DeviceRoutes.hpp"

#include "engine/base/Log.hpp"
#include "services/devices/DeviceService.hpp"
#include "services/devices/InstallProof.hpp"
#include "services/server/Tokens.hpp"

namespace services {
namespace {

using engine::Json;

// A mailbox is the digest of the key that only its install knows; its device's id is for finding it.
const Table addresses(
    "pushMailboxes (mailbox TEXT, deviceId TEXT, address TEXT, PRIMARY KEY (mailbox, address))");
const Table inbox("pushMessages (mailbox TEXT, message TEXT)");
const Table nodes("deviceNodes (path TEXT PRIMARY KEY, value TEXT)");
// Anyone may learn a device's id, so the install that first registered it, here or as a tester, is the only
// one that is known by it. `install` is the digest of that install's `InstallProof`.
const Table claims("deviceClaims (deviceId TEXT PRIMARY KEY, install TEXT NOT NULL)");

// An install registers its own device, and a fresh id should its first be taken; anyone making up ids
// by the million would otherwise store a row for each.
constexpr int64_t devicesAnInstall = 4;
// The game subscribes to a few topics; each is a row of its own.
constexpr size_t mostAddresses = 16;
constexpr size_t longestAddress = 256;

void Register(Database& database, const std::string& mailbox, const std::string& deviceId,
              const Json& addresses) {
    // Only what differs is written, so that asking for news leaves the disk alone.
    database.Run(
        "DELETE FROM pushMailboxes WHERE mailbox = ? AND (deviceId != ? OR address NOT IN (SELECT "
        "value FROM json_each(?)))",
        {mailbox, deviceId, addresses.Dump()});
    for (const Json& address : addresses.Items()) {
        database.Run("INSERT OR IGNORE INTO pushMailboxes VALUES (?, ?, ?)",
                     {mailbox, deviceId, address.AsText()});
    }
}

// The oldest first, and only as many as the game takes of one answer: the others wait for its next.
Json TakeMessages(Database& database, const std::string& mailbox) {
    Json messages = Json::Array();
    int64_t last = 0;
    for (const Json& row :
         database.Run("SELECT rowid, message FROM pushMessages WHERE mailbox = ? ORDER BY rowid LIMIT ?",
                      {mailbox, static_cast<int64_t>(DeviceService::mostMessages)})) {
        messages.Append(Json::Parse(row["message"].AsText()));
        last = row["rowid"].AsInt64();
    }
    database.Run("DELETE FROM pushMessages WHERE mailbox = ? AND rowid <= ?", {mailbox, last});
    return messages;
}

const Route news("POST", "/devices/news", [](ServerRequest& request) {
    const Json body = request.JsonBody();
    const std::string& deviceId = body["deviceId"].AsText();
    const std::string& key = body["key"].AsText();
    if (key.empty()) {
        throw Refusal(400, "The request is malformed");
    }
    const std::string mailbox = Tokens::Digest(key);
    Json reachedAt = body["topics"];
    reachedAt.Append(body["token"]);
    if (reachedAt.Items().size() > mostAddresses ||
        !std::ranges::all_of(reachedAt.Items(), [](const Json& address) {
            return address.IsText() && address.AsText().size() <= longestAddress;
        })) {
        throw Refusal(400, "Too many topics, or too long ones");
    }
    Register(request.database, mailbox, deviceId, reachedAt);
    // Another install that gives the same id still takes its own messages, and learns that the id is taken,
    // so that it takes a fresh one of its own rather than go without its node for good.
    const bool claimed = ClaimDevice(request.database, deviceId, InstallProof(key));
    const Json node = claimed ? request.database.First("SELECT value FROM deviceNodes WHERE path = ?",
                                                       {"Users/" + deviceId})
                              : Json();
    return Json::Object({{"node", node.IsNull() ? Json() : Json::Parse(node["value"].AsText())},
                         {"messages", TakeMessages(request.database, mailbox)},
                         {"taken", !claimed}});
});

} // namespace

bool ClaimDevice(Database& database, const std::string& deviceId, const std::string& proof) {
    const std::string install = Tokens::Digest(proof);
    const Json claimed =
        database.First("SELECT count(*) AS count FROM deviceClaims WHERE install = ?", {install});
    if (claimed["count"].AsInt64() < devicesAnInstall) {
        database.Run("INSERT OR IGNORE INTO deviceClaims VALUES (?, ?)", {deviceId, install});
    } else if (database.First("SELECT 1 FROM deviceClaims WHERE deviceId = ?", {deviceId}).IsNull()) {
        engine::Log::Warning("An install that has registered {} devices is refused device {}",
                             devicesAnInstall, deviceId);
        return false;
    }
    return IsDeviceOf(database, deviceId, proof);
}

bool IsDeviceOf(Database& database, const std::string& deviceId, const std::string& proof) {
    const Json claim = database.First("SELECT install FROM deviceClaims WHERE deviceId = ?", {deviceId});
    if (claim.IsNull() || claim["install"].AsText() == Tokens::Digest(proof)) {
        return !claim.IsNull();
    }
    // Whoever runs the server hears of it: either someone tries to pass for that device, or its install has
    // lost its key.
    engine::Log::Warning("An install other than the one that registered device {} is refused", deviceId);
    return false;
}

void SendPush(Database& database, const std::string& address, const Json& message) {
    database.Run("INSERT INTO pushMessages SELECT mailbox, ? FROM pushMailboxes WHERE address = ?",
                 {message.Dump(), address});
}

void SetDeviceNode(Database& database, const std::string& path, const Json& value) {
    database.Run("REPLACE INTO deviceNodes VALUES (?, ?)", {path, value.Dump()});
}

} // namespace services
