// The server's side of the testers' devices, and of the snapshots and macros that they share.

#include "engine/base/Encoding.hpp"
#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "services/accounts/AuthTypes.hpp"
#include "services/devices/DeviceRoutes.hpp"
#include "services/server/Outbox.hpp"
#include "services/server/SlowLanes.hpp"
#include "services/server/Tokens.hpp"
#include "services/testers/TesterProofs.hpp"

namespace services {
namespace {

using engine::Json;

// A tester's device is known by the install that registered it (`ClaimDevice`); its key is for showing that
// the address that the letter went to is the tester's.
const Table testers(
    "testers (id TEXT PRIMARY KEY, email TEXT, description TEXT, OS TEXT, resH TEXT, resW TEXT, "
    "keyDigest TEXT, keyExpires INTEGER, triesLeft INTEGER, verified INTEGER)");
// When each wrong key of the last hour was given, whatever the device.
const Table wrongKeys("tester_wrong_keys (at INTEGER)");
// When a tester's device asked for a snapshot or a macro that it did not upload, in the last hour.
const Table reads("tester_reads (device TEXT, at INTEGER)");
const Table uploads(
    "tester_uploads (id INTEGER PRIMARY KEY, kind TEXT, name TEXT, description TEXT, device TEXT, version "
    "TEXT, creationTime TEXT, text TEXT)");

constexpr int64_t keyLifeSeconds = 15 * Tokens::minute;
constexpr int keyTries = 5;
// Anyone may register ids of their own again and again, five tries each time, and a million keys would fall
// within the hour: the server as a whole checks only so many wrong short keys an hour. Beyond them the keys
// mailed are long, so that guessing stays out of reach while nobody who has the letter is turned away.
constexpr int64_t wrongKeysAnHour = 100;
constexpr int shortKeyDigits = 6;
constexpr int longKeyDigits = 12;
// A tester reads the few ids that others give them; anyone reading faster is walking through all of them.
constexpr int64_t othersReadsAnHour = 60;
// What one tester's device may store, so that nobody fills the disk; a snapshot is a few hundred KB.
constexpr int64_t uploadsADevice = 100;
constexpr int64_t uploadBytesADevice = 64 << 20;
// A description, a name or a version, in a form, in characters: no device needs more, and the QA menu's
// fields take no more. A character takes at most four bytes.
constexpr size_t longestLabel = 256;
constexpr size_t longestLabelBytes = 4 * longestLabel;
// The game takes only ids of six digits.
constexpr int64_t firstId = 100'000;
constexpr int64_t idCount = 900'000;

Json Answer(bool success, Json message) {
    return Json::Object({{"success", success ? 1 : 0}, {"message", std::move(message)}});
}

uint32_t RandomNumber() {
    uint32_t number = 0;
    std::memcpy(&number, engine::SecureRandomBytes(sizeof number).data(), sizeof number);
    return number;
}

/// A key has six digits, so that its digest alone would soon give it away: the device's id goes in too.
std::string DigestOf(const std::string& deviceId, const std::string& key) {
    return Tokens::Digest(deviceId + " " + key);
}

/// Six digits at random; several such groups for a long key.
std::string NewKey(int digits) {
    std::string key;
    while (std::ssize(key) < digits) {
        key += engine::ToText(RandomNumber() % 1'000'000, "D6");
    }
    return key;
}

/// Whether the wrong keys of the last hour, of all devices together, have used up what the server checks of
/// short keys.
bool HasHadTooManyWrongKeys(ServerRequest& request) {
    const int64_t hourAgo = request.unixSeconds - Tokens::hour;
    request.database.Run("DELETE FROM tester_wrong_keys WHERE at <= ?", {hourAgo});
    const Json count = request.database.First("SELECT count(*) AS wrong FROM tester_wrong_keys");
    return count["wrong"].AsInt() >= wrongKeysAnHour;
}

/// What the request's bearer shows of the device.
struct Sender {
    /// The request comes from the install that registered the device.
    bool isItsInstall = false;
    /// With a proof that a mailed key verified.
    bool verified = false;
    /// With one that a mailed key verified, or that was given to such a one's install when it registered
    /// again.
    bool ofVerifiedInstall = false;
    /// With a proof that the server gave for the device, which has lapsed or made way: the install registers
    /// again.
    bool lapsed = false;
};

/// A proof that the server gave, live and for that device, is renewed by its use. Only a registration takes
/// the install's own proof (`InstallProof`), and only it registers the device, so that the install's own
/// proof travels once a registration, and one that was captured opens no snapshot.
Sender SenderOf(ServerRequest& request, const std::string& deviceId, bool registering = false) {
    const TesterProofs::Standing standing = TesterProofs::Use(request, request.bearerToken);
    if (standing.issued) {
        const bool isItsInstall = standing.live && standing.device == deviceId;
        return {.isItsInstall = isItsInstall,
                .verified = isItsInstall && standing.verified,
                .ofVerifiedInstall = isItsInstall && standing.ofVerifiedInstall,
                .lapsed = !isItsInstall};
    }
    return {.isItsInstall = registering && !request.bearerToken.empty() &&
                            ClaimDevice(request.database, deviceId, request.bearerToken)};
}

Json Refused(const Sender& sender) {
    if (sender.lapsed) {
        Json answer = Answer(false, "This install's proof has lapsed; register again");
        answer.Set("lapsed", true);
        return answer;
    }
    return Answer(false, "This device is not registered by this install");
}

/// Whether a text is at most a label's length. Its characters are counted, not its bytes, so that a
/// description written in a script of three bytes a character is held to the same length as one in Latin
/// letters.
bool IsLabel(std::string_view text) {
    return text.size() <= longestLabelBytes && engine::CountCodePoints(text) <= longestLabel;
}

/// Whether each of the fields is at most a label's length.
bool AreLabels(ServerRequest& request, std::initializer_list<const char*> names) {
    return std::ranges::all_of(names, [&](const char* name) { return IsLabel(request.Field(name)); });
}

// A tester's own install, by the proof that a mailed key verified for a device of that address, or the one
// given when it registered again with such a proof, is answered before strangers' registrations under the
// address: two hundred made-up devices had held it some seconds.
[[maybe_unused]] const bool knowing = SlowLanes::KnowInstallsBy([](Database& database,
                                                                   const std::string& address,
                                                                   const std::string& shown) {
    constexpr std::string_view bearer = "Bearer ";
    if (!shown.starts_with(bearer)) {
        return false;
    }
    return !database
                .First(
                    "SELECT 1 FROM tester_proofs JOIN testers ON testers.id = tester_proofs.device WHERE "
                    "tester_proofs.digest = ? AND tester_proofs.verified != 0 AND testers.verified = 1 AND "
                    "lower(testers.email) = ?",
                    {Tokens::Digest(shown.substr(bearer.size())), engine::ToLower(address)})
                .IsNull();
});

// Writing the key's letter takes a while.
const Route registerDevice(
    "POST", "/api/v2/cheats/game/devices", Route::Pace::Slow, [](ServerRequest& request) {
        const std::string& id = request.Field("deviceUniqueIdentifier");
        const std::string& email = request.Field("mailAddress");
        // The address goes into the head of a letter, where a line of its own would add a recipient or text.
        if (!IsEmailAddress(email) ||
            !AreLabels(request, {"mailAddress", "deviceDescription", "OS", "resH", "resW"})) {
            return Answer(false, "The address or the device's description is not one that can be registered");
        }
        const Outbox outbox(request.dataFolder);
        outbox.CheckRoom();
        const Sender sender = SenderOf(request, id, true);
        if (!sender.isItsInstall) {
            // An install learns that the id is another's, so that it takes a fresh one of its own.
            Json answer = Refused(sender);
            answer.Set("taken", !sender.lapsed && !request.bearerToken.empty());
            return answer;
        }
        const std::string key = NewKey(HasHadTooManyWrongKeys(request) ? longKeyDigits : shortKeyDigits);
        // A verified tester stays verified: registering again only mails a new key, to the address that was
        // verified, so that whoever registers with a proof of the install's captured on the way has the key
        // mailed to the tester.
        request.database.Run(
            "INSERT INTO testers VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0) ON CONFLICT (id) DO UPDATE SET email "
            "= "
            "CASE WHEN verified = 1 THEN email ELSE excluded.email END, description = "
            "excluded.description, OS = excluded.OS, resH = excluded.resH, resW = excluded.resW, keyDigest = "
            "excluded.keyDigest, keyExpires = excluded.keyExpires, triesLeft = excluded.triesLeft",
            {id, email, request.Field("deviceDescription"), request.Field("OS"), request.Field("resH"),
             request.Field("resW"), DigestOf(id, key), request.unixSeconds + keyLifeSeconds, keyTries});
        const std::string mailedTo =
            request.database.First("SELECT email FROM testers WHERE id = ?", {id})["email"].AsText();
        // A registration whose letter has made way for newer ones is forgotten with it, so that made-up
        // devices registered by the thousand fill no records either.
        request.database.Run(
            "DELETE FROM testers WHERE verified = 0 AND id NOT IN (SELECT id FROM testers WHERE "
            "verified = 0 ORDER BY keyExpires DESC, rowid DESC LIMIT ?)",
            {static_cast<int64_t>(Outbox::mostLetters)});
        TesterProofs::ForgetUnregistered(request);
        // The proof that the request carried, which whoever saw it knows, makes way for a fresh one, which
        // travels only in the answer and opens the snapshots once the mailed key has verified it.
        TesterProofs::Revoke(request, request.bearerToken);
        const std::string fresh = TesterProofs::Issue(request, id, sender.ofVerifiedInstall);
        // This server sends no mail, so the letter waits in a folder.
        const std::string letter = "tester-" + Tokens::Digest(id).substr(0, 12) + ".txt";
        if (!outbox.Post(letter, engine::Format("To: {0}\n\nYour key: {1}\n", mailedTo, key))) {
            throw Refusal(500, "The key cannot be sent");
        }
        Json answer =
            Answer(true, mailedTo == email
                             ? "Registered; the key is on its way to " + email
                             : std::string("Registered; the key is on its way to the tester's address"));
        answer.Set("proof", fresh);
        return answer;
    });

/// A key works once, for a few minutes and a few tries; then the tester registers again for a new one.
const Route verifyDevice("POST", "/api/v2/cheats/game/verifyDevice", [](ServerRequest& request) {
    const std::string& id = request.Field("deviceUniqueIdentifier");
    if (const Sender sender = SenderOf(request, id); !sender.isItsInstall) {
        return Refused(sender);
    }
    const Json tester = request.database.First(
        "SELECT keyDigest FROM testers WHERE id = ? AND keyExpires > ? AND triesLeft > 0",
        {id, request.unixSeconds});
    if (tester["keyDigest"].IsNull()) {
        return Answer(false, "There is no key to check; register again for a new one");
    }
    // Even the right short key is then refused, since a guess that could still succeed would keep the
    // guessing worthwhile; a key that is not short is checked.
    const std::string& key = request.Field("key");
    if (std::ssize(key) < longKeyDigits && HasHadTooManyWrongKeys(request)) {
        return Answer(false, "Too many wrong keys were given; register again for a longer key");
    }
    if (tester["keyDigest"].AsText() != DigestOf(id, key)) {
        request.database.Run("UPDATE testers SET triesLeft = triesLeft - 1 WHERE id = ?", {id});
        request.database.Run("INSERT INTO tester_wrong_keys VALUES (?)", {request.unixSeconds});
        return Answer(false, "Wrong key");
    }
    request.database.Run("UPDATE testers SET verified = 1, keyDigest = NULL WHERE id = ?", {id});
    TesterProofs::Verify(request, request.bearerToken, id);
    return Answer(true, "Verified");
});

/// The device of a verified tester whose install makes the request, or none and the answer to give.
struct Tester {
    std::optional<std::string> device;
    Json refusal;
};

Tester VerifiedTester(ServerRequest& request, const std::string& idField) {
    const std::string& id = request.Field(idField);
    const Sender sender = SenderOf(request, id);
    if (sender.lapsed) {
        return {std::nullopt, Refused(sender)};
    }
    const bool verified =
        sender.verified &&
        !request.database.First("SELECT 1 FROM testers WHERE id = ? AND verified = 1", {id}).IsNull();
    if (!verified) {
        return {std::nullopt, Answer(false, "Only a verified tester's install shares snapshots and macros")};
    }
    return {id, Json()};
}

/// Drawn at random, so that nobody finds the others' by counting.
int64_t NewId(Database& database) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int64_t id = firstId + RandomNumber() % idCount;
        if (database.First("SELECT 1 FROM tester_uploads WHERE id = ?", {id}).IsNull()) {
            return id;
        }
    }
    throw Refusal(507, "There is no room for more");
}

/// The author is the install that sends it, whatever the form says.
Json Store(ServerRequest& request, const char* kind, const std::string& textField) {
    const Tester tester = VerifiedTester(request, "deviceUniqueIdentifier");
    if (!tester.device) {
        return tester.refusal;
    }
    const std::string& author = *tester.device;
    if (!AreLabels(request, {"name", "description", "version", "creationTime"})) {
        return Answer(false, "A name, a description or a version is too long");
    }
    const Json stored = request.database.First(
        "SELECT count(*) AS count, coalesce(sum(length(CAST(text AS BLOB))), 0) AS bytes FROM tester_uploads "
        "WHERE device = ?",
        {author});
    const auto bytes = static_cast<int64_t>(request.Field(textField).size());
    if (stored["count"].AsInt64() >= uploadsADevice ||
        stored["bytes"].AsInt64() + bytes > uploadBytesADevice) {
        return Answer(false, "This device has stored as many snapshots and macros as it may");
    }
    const int64_t id = NewId(request.database);
    request.database.Run("INSERT INTO tester_uploads VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         {id, kind, request.Field("name"), request.Field("description"), author,
                          request.Field("version"), request.Field("creationTime"), request.Field(textField)});
    Json answer = Answer(true, "Stored");
    answer.Set("insertId", id);
    return answer;
}

/// Whether the reader may ask for one more id that it did not upload, be it there or not: so many an hour.
/// The first refusal of the hour is logged, for whoever runs the server to see who walks through the ids.
bool MayReadAnother(ServerRequest& request, const std::string& reader) {
    request.database.Run("DELETE FROM tester_reads WHERE at <= ?", {request.unixSeconds - Tokens::hour});
    const Json count =
        request.database.First("SELECT count(*) AS count FROM tester_reads WHERE device = ?", {reader});
    if (count["count"].AsInt64() >= othersReadsAnHour) {
        return false;
    }
    request.database.Run("INSERT INTO tester_reads VALUES (?, ?)", {reader, request.unixSeconds});
    if (count["count"].AsInt64() + 1 == othersReadsAnHour) {
        engine::Log::Warning("Device {} has asked for {} snapshots and macros of others within an hour",
                             reader, othersReadsAnHour);
    }
    return true;
}

Json TooMany() {
    return Answer(false, "Too many snapshots and macros of others were asked for; try again in an hour");
}

/// What the reader asked for; null when there is none, and none at all for a reader who has asked for too
/// many of others'.
std::optional<Json> Fetch(ServerRequest& request, const std::string& reader, const char* kind,
                          const char* idMember, const char* textMember) {
    Json row = request.database.First("SELECT * FROM tester_uploads WHERE kind = ? AND id = ?",
                                      {kind, engine::ParseInt(request.rest).value_or(0)});
    const bool own = !row.IsNull() && row["device"].AsText() == reader;
    if (!own && !MayReadAnother(request, reader)) {
        return std::nullopt;
    }
    if (row.IsNull()) {
        return row;
    }
    const Json device = request.database.First("SELECT description, OS, resH, resW FROM testers WHERE id = ?",
                                               {row["device"]});
    return Json::Object({{idMember, row["id"]},
                         {"name", row["name"]},
                         {"description", row["description"]},
                         {"device", device},
                         {"version", row["version"]},
                         {"creationTime", row["creationTime"]},
                         {textMember, row["text"]}});
}

const Route uploadSnapshot("POST", "/api/v2/cheats/game/snapshots", Route::Body::Large,
                           [](ServerRequest& request) { return Store(request, "snapshot", "json"); });

const Route downloadSnapshot("GET", "/api/v2/cheats/game/snapshots/*", [](ServerRequest& request) {
    const Tester reader = VerifiedTester(request, "dui");
    if (!reader.device) {
        return reader.refusal;
    }
    const std::optional<Json> snapshot = Fetch(request, *reader.device, "snapshot", "idSnapshot", "json");
    if (!snapshot) {
        return TooMany();
    }
    return snapshot->IsNull() ? Answer(false, "There is no such snapshot")
                              : Json::Object({{"success", 1}, {"bundle", *snapshot}});
});

const Route uploadMacro("POST", "/api/v2/cheats/game/macros", Route::Body::Large,
                        [](ServerRequest& request) { return Store(request, "macro", "macro"); });

const Route downloadMacro("GET", "/api/v2/cheats/game/macros/*", [](ServerRequest& request) {
    const Tester reader = VerifiedTester(request, "deviceUniqueIdentifier");
    if (!reader.device) {
        return reader.refusal;
    }
    const std::optional<Json> macro = Fetch(request, *reader.device, "macro", "idMacro", "macro");
    if (!macro) {
        return TooMany();
    }
    return Answer(!macro->IsNull(), *macro);
});

} // namespace
} // namespace services
