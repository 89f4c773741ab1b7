// The server's side of `Auth`.
#include <sodium.h>

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "services/accounts/AuthTypes.hpp"
#include "services/server/Outbox.hpp"
#include "services/server/SlowLanes.hpp"
#include "services/server/Tokens.hpp"

namespace services {
namespace {

using engine::Json;

constexpr size_t shortestPassword = 6;
// Anyone may try passwords for an address. Each source has a few wrong ones free, then waits twice as long
// after each, up to a quarter of an hour: the installs that have proven the account are each a source of
// their own, and every other install is one source together, since a stranger makes new installs at will. So
// a guesser is slowed down, and the owner's installs are not.
constexpr int64_t freeWrongPasswords = 5;
constexpr int64_t longestWaitSeconds = 15 * Tokens::minute;
constexpr int64_t wrongPasswordsForgottenAfter = 24 * Tokens::hour;
constexpr const char* anyOtherInstall = "";
// Longer than writing a letter takes, so that the answer to a reset comes as late for any address.
constexpr std::chrono::milliseconds resetAnswerMilliseconds{40};

const Table accounts("accounts (uid TEXT PRIMARY KEY, displayName TEXT NOT NULL)");
// A login's name is an e-mail address or a game-services player's id.
const Table logins(
    "logins (providerId TEXT, name TEXT, passwordHash TEXT, "
    "uid TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE, PRIMARY KEY (providerId, name))");
// When each wrong password of the last day was given for the address, and by which source.
const Table wrongPasswords("passwordGuesses (name TEXT, source TEXT, at INTEGER)");
// The installs that have proven the account: by its password, by creating it, or by a reset link that they
// followed. `install` is the digest of the proof that the install sends: the one that the server last gave
// it, or its `DeviceService::SignInProof` before it had one. The install that asked for each
// password-reset link; `token` is the link's digest. Anyone may ask for a link for any address, so asking
// proves nothing by itself: see `ProvenByReset`.
const Table resetInstalls("resetInstalls (token TEXT PRIMARY KEY, install TEXT)");
// A player signs in on a handful of phones, and each sign-in's fresh proof takes the place of the one it
// sent. Whoever knows the password could still make a row for each install they make up, in the room kept for
// the owners: the installs that proved the account longest ago are let go, and one of them signs in again
// with the password, as a new phone does.
constexpr int64_t mostProvenInstalls = 16;
const Table provenInstalls(
    "provenInstalls (uid TEXT REFERENCES accounts ON DELETE CASCADE, install TEXT, PRIMARY KEY (uid, "
    "install))");

void RefuseIf(bool wrong, AuthError error, int status = 400) {
    if (wrong) {
        throw Refusal(status, engine::EnumName(error));
    }
}

std::string CheckedEmail(const Json& body) {
    const std::string& email = body["email"].AsText();
    RefuseIf(email.empty(), AuthError::MissingEmail);
    RefuseIf(!IsEmailAddress(email), AuthError::InvalidEmail);
    return engine::ToLower(email);
}

std::string HashPassword(const std::string& password) {
    RefuseIf(password.empty(), AuthError::MissingPassword);
    RefuseIf(engine::CountCodePoints(password) < shortestPassword, AuthError::WeakPassword);
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 ||
        crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("A password could not be hashed");
    }
    return hash;
}

bool IsPassword(const std::string& password, const std::string& hash) {
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

/// The game-services player whose auth code it is; the code is then spent. One that is spent, expired or
/// unknown is a wrong credential, not a wrong session token, so that a link refused for it leaves the device
/// signed in.
std::string RedeemedCode(ServerRequest& request, const std::string& code) {
    const std::optional<std::string> player = Tokens::authCode.Redeem(request, code);
    RefuseIf(!player, AuthError::InvalidCredential);
    return *player;
}

/// The digest of the install's `DeviceService::SignInProof`, which each request about a login carries; empty
/// without one.
std::string InstallOf(const Json& body) {
    const std::string& proof = body["install"].IsText() ? body["install"].AsText() : "";
    return proof.empty() ? "" : Tokens::Digest(proof);
}

void AddProvenInstall(Database& database, const std::string& uid, const std::string& install) {
    if (!install.empty()) {
        // Proving the account again makes the install the newest, so that it is let go last.
        database.Run("INSERT OR REPLACE INTO provenInstalls VALUES (?, ?)", {uid, install});
        database.Run(
            "DELETE FROM provenInstalls WHERE uid = ? AND rowid NOT IN (SELECT rowid FROM "
            "provenInstalls WHERE uid = ? ORDER BY rowid DESC LIMIT ?)",
            {uid, uid, mostProvenInstalls});
    }
}

// The installs that an account knows are answered before strangers' within the address's lane.
[[maybe_unused]] const bool knowing =
    SlowLanes::KnowInstallsBy([](Database& database, const std::string& address, const std::string& proof) {
        return !database
                    .First(
                        "SELECT 1 FROM provenInstalls JOIN logins USING (uid) WHERE logins.name = ? AND "
                        "provenInstalls.install = ?",
                        {engine::ToLower(address), Tokens::Digest(proof)})
                    .IsNull();
    });

// A sign-in by a code that the game services gave, live, is a player's who has just signed in to them, and
// goes before strangers' made-up codes.
[[maybe_unused]] const bool knowingCodes =
    SlowLanes::KnowInstallsBy([](Database& database, const std::string& address, const std::string& code) {
        return address == SlowLanes::signInsByCode &&
               Tokens::OwnerOf(database, code, Tokens::UnixSecondsNow())
                   .starts_with(std::string(Tokens::authCode.name) + ' ');
    });

/// The proof that an install which has just proven the account sends from now on; empty for a request that
/// sent none. Whoever saw the request knows the proof that it carried, and could give wrong passwords in the
/// owner's name until the owner's own install waited for them: that one now proves nothing, and the new one
/// travels only in the answer.
std::string FreshProof(Database& database, const std::string& uid, const std::string& install) {
    if (install.empty()) {
        return "";
    }
    const std::string fresh = Tokens::NewId();
    database.Run("DELETE FROM provenInstalls WHERE uid = ? AND install = ?", {uid, install});
    AddProvenInstall(database, uid, Tokens::Digest(fresh));
    return fresh;
}

/// The fresh proof of a proven install whose proof has travelled in a request that proves nothing; its wrong
/// passwords go with it.
std::string ExchangedProof(Database& database, const std::string& uid, const std::string& name,
                           const std::string& install) {
    const std::string fresh = FreshProof(database, uid, install);
    database.Run("UPDATE passwordGuesses SET source = ? WHERE name = ? AND source = ?",
                 {Tokens::Digest(fresh), name, install});
    return fresh;
}

/// The login that a request's credential names, whether or not an account has it.
struct Login {
    explicit Login(ServerRequest& request) : database(request.database), now(request.unixSeconds) {
        const Json body = request.JsonBody();
        providerId = body["providerId"].AsText();
        secret = body["secret"].AsText();
        install = InstallOf(body);
        RefuseIf(!UsesPassword() && providerId != ProviderId::google, AuthError::Failure);
        name = UsesPassword() ? CheckedEmail(body) : RedeemedCode(request, secret);
        stored = database.First("SELECT * FROM logins WHERE providerId = ? AND name = ?", {providerId, name});
    }

    bool UsesPassword() const { return providerId == ProviderId::password; }

    std::string ProvenUid() {
        RefuseIf(stored.IsNull(), AuthError::UserNotFound);
        if (UsesPassword()) {
            CheckPassword();
        }
        freshProof = FreshProof(database, stored["uid"].AsText(), install);
        return stored["uid"].AsText();
    }

    /// The source that the request's wrong passwords count against.
    std::string Source() const {
        const Json proven = database.First("SELECT 1 FROM provenInstalls WHERE uid = ? AND install = ?",
                                           {stored["uid"], install});
        return proven.IsNull() ? anyOtherInstall : install;
    }

    /// While its source waits, even the right password is refused, or guessing would go on.
    void CheckPassword() const {
        const std::string source = Source();
        database.Run("DELETE FROM passwordGuesses WHERE at <= ?", {now - wrongPasswordsForgottenAfter});
        const Json wrong = database.First(
            "SELECT count(*) AS count, max(at) AS last FROM passwordGuesses WHERE name = ? AND source = ?",
            {name, source});
        const int64_t beyondFree = wrong["count"].AsInt64() - freeWrongPasswords;
        if (beyondFree >= 0) {
            const int64_t wait =
                std::min(int64_t{1} << std::min<int64_t>(beyondFree, 20), longestWaitSeconds);
            if (now < wrong["last"].AsInt64() + wait) {
                throw Refused(429, AuthError::Failure, source);
            }
        }
        if (!IsPassword(secret, stored["passwordHash"].AsText())) {
            database.Run("INSERT INTO passwordGuesses VALUES (?, ?, ?)", {name, source, now});
            throw Refused(400, AuthError::WrongPassword, source);
        }
        if (source != anyOtherInstall) {
            database.Run("DELETE FROM passwordGuesses WHERE name = ? AND source = ?", {name, source});
        }
    }

    /// A refusal that is remembered. A proven install's proof has travelled in a request that proves nothing,
    /// so the answer exchanges it for a fresh one, which its wrong passwords follow: whoever saw the request
    /// holds a proof that counts as a stranger's.
    Refusal Refused(int status, AuthError error, const std::string& source) const {
        Refusal refusal(status, engine::EnumName(error));
        refusal.keepsWrites = true;
        if (source != anyOtherInstall) {
            refusal.besides.Set("install", ExchangedProof(database, stored["uid"].AsText(), name, install));
        }
        return refusal;
    }

    void AddTo(const std::string& uid) {
        RefuseIf(!stored.IsNull(), UsesPassword() ? AuthError::EmailAlreadyInUse
                                                  : AuthError::AccountExistsWithDifferentCredentials);
        database.Run("INSERT INTO logins VALUES (?, ?, ?, ?)",
                     {providerId, name, UsesPassword() ? HashPassword(secret) : "", uid});
        freshProof = FreshProof(database, uid, install);
    }

    /// The answer, with the proof that the install sends next time.
    Json Answer(Json reply) const {
        if (!freshProof.empty()) {
            reply.Set("install", freshProof);
        }
        return reply;
    }

    Database& database;
    int64_t now;
    std::string providerId;
    std::string secret;
    std::string install;
    std::string name;
    Json stored;
    std::string freshProof;
};

/// The install that a followed reset link proves. Whoever follows it holds the mailbox, so the install that
/// it names (the phone that is to sign in) is the one. A link followed without naming one proves the install
/// that asked for it only while no other install asked for a link to the same account: a stranger who asks
/// too, with an install of their own, would otherwise have the owner prove it.
std::string ProvenByReset(ServerRequest& request, const std::string& uid, const std::string& code) {
    if (const auto named = request.fields.find("install"); named != request.fields.end()) {
        return named->second.empty() ? "" : Tokens::Digest(named->second);
    }
    const Json askers = request.database.First(
        "SELECT count(DISTINCT install) AS count, max(install) AS install FROM resetInstalls JOIN tokens ON "
        "digest = token WHERE subject = ? AND expires > ?",
        {uid, request.unixSeconds});
    const Json asked =
        request.database.First("SELECT install FROM resetInstalls WHERE token = ?", {Tokens::Digest(code)});
    if (askers["count"].AsInt64() != 1 || asked.IsNull()) {
        return "";
    }
    return asked["install"].AsText();
}

std::string NewAccount(ServerRequest& request, const std::string& displayName) {
    const std::string uid = Tokens::NewId();
    request.database.Run("INSERT INTO accounts VALUES (?, ?)", {uid, displayName});
    return uid;
}

Json AccountOf(ServerRequest& request, const std::string& uid) {
    Json account = request.database.First("SELECT *, '' AS email FROM accounts WHERE uid = ?", {uid});
    Json providerIds = Json::Array();
    for (const Json& login :
         request.database.Run("SELECT * FROM logins WHERE uid = ? ORDER BY rowid", {uid})) {
        providerIds.Append(login["providerId"]);
        if (login["providerId"].AsText() == ProviderId::password) {
            account.Set("email", login["name"]);
        }
    }
    account.Set("providerIds", providerIds);
    return account;
}

/// Whether the account has a login, an address or a game-services player: a guest has none.
bool HasLogin(Database& database, const std::string& uid) {
    return !database.First("SELECT 1 FROM logins WHERE uid = ?", {uid}).IsNull();
}

// Anyone may make guests at will, and their records are the room that strangers fill. When an owner's write
// finds none, the guests seen longest ago give way, their records and sessions with them, until the room kept
// for the owners is free again. A guest is seen when it signs in or renews its token.
const GivesWay guests([](Database& database, uintmax_t bytes) {
    database.Run("CREATE TEMP TABLE IF NOT EXISTS givingWay (uid TEXT PRIMARY KEY)");
    database.Run("DELETE FROM temp.givingWay");
    database.Run(
        "INSERT INTO temp.givingWay SELECT uid FROM (SELECT uid, sum(bytes) OVER (ORDER BY seen NULLS FIRST, "
        "uid ROWS UNBOUNDED PRECEDING) - bytes AS before FROM (SELECT a.uid AS uid, 256 + "
        "coalesce(length(CAST("
        "u.raw AS BLOB)) + length(CAST(u.avatar AS BLOB)) + length(CAST(u.export AS BLOB)) + "
        "length(CAST(u.name "
        "AS BLOB)), 0) + length(CAST(a.displayName AS BLOB)) AS bytes, t.seen AS seen FROM accounts a LEFT "
        "JOIN "
        "users u ON u.uid = a.uid LEFT JOIN (SELECT subject, max(expires - CASE kind WHEN ? THEN ? ELSE ? "
        "END) "
        "AS seen FROM tokens GROUP BY subject) t ON t.subject = a.uid WHERE a.uid NOT IN (SELECT uid FROM "
        "logins))) WHERE before < ?",
        {Tokens::session.name, Tokens::session.lifeSeconds, Tokens::id.lifeSeconds,
         static_cast<int64_t>(bytes)});
    const Json given = database.First("SELECT count(*) AS count FROM temp.givingWay");
    database.Run("DELETE FROM tokens WHERE subject IN (SELECT uid FROM temp.givingWay)");
    database.Run("DELETE FROM accounts WHERE uid IN (SELECT uid FROM temp.givingWay)");
    engine::Log::Warning("The records are full: {} guests seen longest ago gave way to an owner",
                         given["count"].AsInt64());
});

Json NewSession(ServerRequest& request, const std::string& uid) {
    return Json::Object(
        {{"account", AccountOf(request, uid)}, {"session", Tokens::session.Issue(request, uid)}});
}

Json Refreshed(ServerRequest& request, const std::string& uid) {
    return Json::Object({{"account", AccountOf(request, uid)}, {"idToken", Tokens::id.Issue(request, uid)}});
}

const Route guest("POST", "/auth/guest",
                  [](ServerRequest& request) { return NewSession(request, NewAccount(request, "")); });

// Each of these hashes a password, which takes a tenth of a second.
const Route signUp("POST", "/auth/register", Route::Pace::Slow, [](ServerRequest& request) {
    const std::string uid = NewAccount(request, request.JsonBody()["displayName"].AsText());
    Login login(request);
    login.AddTo(uid);
    return login.Answer(NewSession(request, uid));
});

const Route signIn("POST", "/auth/sign-in", Route::Pace::Slow, [](ServerRequest& request) {
    Login login(request);
    // A wrong password is remembered in the same room, or a guesser would go on unchecked once it was full.
    request.forAnOwner = !login.stored.IsNull();
    if (login.UsesPassword() || !login.stored.IsNull()) {
        const std::string uid = login.ProvenUid();
        return login.Answer(NewSession(request, uid));
    }
    const Json player = request.database.First("SELECT name FROM players WHERE id = ?", {login.name});
    const std::string uid = NewAccount(request, player["name"].AsText());
    login.AddTo(uid);
    return login.Answer(NewSession(request, uid));
});

// The account's other devices stay signed in.
const Route signOut("POST", "/auth/sign-out", [](ServerRequest& request) {
    Tokens::session.BearerOf(request);
    Tokens::Revoke(request, request.bearerToken);
    Tokens::Revoke(request, request.JsonBody()["idToken"].AsText());
    return Json::Object();
});

const Route token("POST", "/auth/token", [](ServerRequest& request) {
    const std::string uid = Tokens::session.BearerOf(request);
    request.forAnOwner = HasLogin(request.database, uid);
    return Refreshed(request, uid);
});

const Route link("POST", "/auth/link", Route::Pace::Slow, [](ServerRequest& request) {
    const std::string uid = Tokens::session.BearerOf(request);
    Login login(request);
    const Json same = request.database.First("SELECT 1 FROM logins WHERE uid = ? AND providerId = ?",
                                             {uid, login.providerId});
    RefuseIf(!same.IsNull(), AuthError::ProviderAlreadyLinked);
    login.AddTo(uid);
    return login.Answer(Refreshed(request, uid));
});

const Route unlink("POST", "/auth/unlink", [](ServerRequest& request) {
    const std::string uid = Tokens::session.BearerOf(request);
    request.database.Run("DELETE FROM logins WHERE uid = ? AND providerId = ?",
                         {uid, request.JsonBody()["providerId"].AsText()});
    return Refreshed(request, uid);
});

const Route reauthenticate("POST", "/auth/reauthenticate", Route::Pace::Slow, [](ServerRequest& request) {
    const std::string uid = Tokens::session.BearerOf(request);
    Login login(request);
    request.forAnOwner = !login.stored.IsNull();
    RefuseIf(login.ProvenUid() != uid, AuthError::Failure);
    return login.Answer(Refreshed(request, uid));
});

const Route deletion("POST", "/auth/delete", [](ServerRequest& request) {
    const std::string uid = Tokens::session.BearerOf(request);
    const Json reply = Json::Object({{"account", AccountOf(request, uid)}});
    request.database.Run("DELETE FROM accounts WHERE uid = ?", {uid});
    Tokens::RevokeAll(request, uid);
    return reply;
});

// No mail leaves this machine: it is put into the folder "outbox". An address without an account is answered
// as if a mail had gone to it, so that nobody learns from the answer who plays. Writing the letter takes a
// while.
const Route sendReset("POST", "/auth/send-reset", Route::Pace::Slow, [](ServerRequest& request) {
    const Json body = request.JsonBody();
    const std::string email = CheckedEmail(body);
    const Outbox outbox(request.dataFolder);
    outbox.CheckRoom();
    const Json login = request.database.First("SELECT uid FROM logins WHERE providerId = ? AND name = ?",
                                              {ProviderId::password, email});
    // The install's proof has travelled here, and asking proves nothing, so the answer gives the install a
    // fresh one, whatever the address: the link proves that one, and a proven install's stays proven under
    // it.
    const std::string install = InstallOf(body);
    const std::string fresh = install.empty() ? "" : Tokens::NewId();
    Json answered = Json::Object({{"sent", true}});
    if (!fresh.empty()) {
        answered.Set("install", fresh);
    }
    ServerReply answer(answered);
    answer.sentAfter = resetAnswerMilliseconds;
    if (login.IsNull()) {
        return answer;
    }
    const std::string& uid = login["uid"].AsText();
    request.forAnOwner = true;
    if (!fresh.empty() &&
        !request.database.First("SELECT 1 FROM provenInstalls WHERE uid = ? AND install = ?", {uid, install})
             .IsNull()) {
        request.database.Run("UPDATE provenInstalls SET install = ? WHERE uid = ? AND install = ?",
                             {Tokens::Digest(fresh), uid, install});
        request.database.Run("UPDATE passwordGuesses SET source = ? WHERE name = ? AND source = ?",
                             {Tokens::Digest(fresh), email, install});
    }
    const std::string code = Tokens::passwordReset.Issue(request, uid);
    request.database.Run("DELETE FROM resetInstalls WHERE token NOT IN (SELECT digest FROM tokens)");
    request.database.Run("INSERT INTO resetInstalls VALUES (?, ?)",
                         {Tokens::Digest(code), fresh.empty() ? "" : Tokens::Digest(fresh)});
    const std::string mail = fmt::format("To: {}\nSubject: Choose a new password\n\n{}/auth/reset?code={}\n",
                                         email, request.origin, code);
    // A letter of its own for each link, so that a stranger who asks again for the address never replaces
    // the one that its owner is about to follow. The outbox bounds how many there are.
    const std::string letter = fmt::format("{}-{}.eml", uid, Tokens::Digest(code).substr(0, 16));
    answered.Set("sent", outbox.Post(letter, mail));
    answer.body = answered.Dump();
    return answer;
});

/// The page of a reset link, which is read in a browser: a sentence rather than an error's name.
ServerReply Page(int status, const char* sentence) {
    ServerReply page("text/plain", sentence);
    page.status = status;
    return page;
}

/// Whether the link's code still works. Checking it writes nothing.
bool IsLiveLink(ServerRequest& request) {
    try {
        Tokens::passwordReset.SubjectOf(request, request.Field("code"));
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

constexpr const char* deadLink =
    "This link no longer works. Ask for a new one with \"Forgot your password?\" in the game.";

// The form posts to the link itself, with the install that the link may name (`&install=`).
const Route resetForm("GET", "/auth/reset", [](ServerRequest& request) {
    if (!IsLiveLink(request)) {
        return Page(401, deadLink);
    }
    return ServerReply(
        "text/html",
        "<!doctype html><title>Trovelle</title><form method=post><label>New password (6 or more "
        "characters) <input name=password type=password></label> <button>Change</button></form>");
});

const Route reset("POST", "/auth/reset", Route::Pace::Slow, [](ServerRequest& request) {
    if (!IsLiveLink(request)) {
        return Page(401, deadLink);
    }
    if (engine::CountCodePoints(request.Field("password")) < shortestPassword) {
        return Page(400, "The new password needs 6 or more characters, so it was not changed.");
    }
    const std::string& code = request.Field("code");
    const std::string uid = Tokens::passwordReset.SubjectOf(request, code);
    request.forAnOwner = true;
    const std::string proven = ProvenByReset(request, uid, code);
    request.database.Run("UPDATE logins SET passwordHash = ? WHERE uid = ? AND providerId = ?",
                         {HashPassword(request.Field("password")), uid, ProviderId::password});
    // Whoever knew the old password is signed out, and the link works only once.
    Tokens::RevokeAll(request, uid);
    request.database.Run(
        "DELETE FROM passwordGuesses WHERE name IN (SELECT name FROM logins WHERE uid = ? AND providerId = "
        "?)",
        {uid, ProviderId::password});
    // The install that followed the link has proven the account, so that a stranger's guessing no longer
    // holds it back: a new phone gets its cloud save back. Every other link to the account died with the
    // tokens above.
    AddProvenInstall(request.database, uid, proven);
    request.database.Run("DELETE FROM resetInstalls WHERE token NOT IN (SELECT digest FROM tokens)");
    return ServerReply("text/plain", "Your password has been changed.");
});

} // namespace
} // namespace services
