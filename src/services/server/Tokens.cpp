/*
 * Issues random tokens and looks them up by their SHA-256 digest, the only form of them that the
 * table keeps. Each row ties a digest to a kind, a subject and an expiry. Lookups pass over
 * expired rows at once, while Issue deletes them.
 */
#include "services/server/Tokens.hpp"

#include "engine/base/Encoding.hpp"
#include "engine/device/Clock.hpp"

namespace services {
namespace {

// Written as 64 hex digits, which with "Bearer " stay within the 128 characters that SlowLanes
// accepts.
constexpr size_t tokenBytes = 32;
constexpr size_t idBytes = 14;

const Table tokens("tokens (digest TEXT PRIMARY KEY, kind TEXT, subject TEXT, expires INTEGER)");

} // namespace

std::string TokenKind::Issue(ServerRequest& request, const std::string& subject) const {
    const std::string token = engine::ToHex(engine::SecureRandomBytes(tokenBytes));
    request.database.Run("DELETE FROM tokens WHERE expires <= ?", {request.unixSeconds});
    // Makes room before the insert: with mostLive 3, the two that expire last stay and the new one
    // is the third. The rowid settles ties between tokens issued in the same second. Zero sets no
    // limit.
    if (mostLive > 0) {
        request.database.Run(
            "DELETE FROM tokens WHERE kind = ? AND subject = ? AND digest NOT IN (SELECT digest FROM tokens "
            "WHERE "
            "kind = ? AND subject = ? ORDER BY expires DESC, rowid DESC LIMIT ?)",
            {name, subject, name, subject, mostLive - 1});
    }
    request.database.Run("INSERT INTO tokens VALUES (?, ?, ?, ?)",
                         {Tokens::Digest(token), name, subject, request.unixSeconds + lifeSeconds});
    return token;
}

// Unknown, expired and wrong-kind tokens all get the same 401.
std::string TokenKind::SubjectOf(ServerRequest& request, const std::string& token) const {
    const engine::Json row =
        request.database.First("SELECT subject FROM tokens WHERE digest = ? AND kind = ? AND expires > ?",
                               {Tokens::Digest(token), name, request.unixSeconds});
    if (row.IsNull()) {
        throw Refusal(401, "InvalidToken");
    }
    return row["subject"].AsText();
}

// Works once for each token, since the row is deleted after its subject is read. A failed lookup
// gives nullopt rather than a refusal, so the caller picks the answer.
std::optional<std::string> TokenKind::Redeem(ServerRequest& request, const std::string& token) const {
    const engine::Json row =
        request.database.First("SELECT subject FROM tokens WHERE digest = ? AND kind = ? AND expires > ?",
                               {Tokens::Digest(token), name, request.unixSeconds});
    if (row.IsNull()) {
        return std::nullopt;
    }
    Tokens::Revoke(request, token);
    return row["subject"].AsText();
}

int64_t Tokens::UnixSecondsNow() {
    return static_cast<int64_t>((engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds());
}

// Accepts a token of any kind and puts the kind before the subject, so equal subjects of different
// kinds stay apart. Empty means that the token names nobody.
std::string Tokens::OwnerOf(Database& database, const std::string& token, int64_t unixSeconds) {
    const engine::Json row = database.First(
        "SELECT kind, subject FROM tokens WHERE digest = ? AND expires > ?", {Digest(token), unixSeconds});
    return row.IsNull() ? "" : row["kind"].AsText() + ' ' + row["subject"].AsText();
}

void Tokens::Revoke(ServerRequest& request, const std::string& token) {
    request.database.Run("DELETE FROM tokens WHERE digest = ?", {Digest(token)});
}

// Takes the subject's tokens of every kind, not just one.
void Tokens::RevokeAll(ServerRequest& request, const std::string& subject) {
    request.database.Run("DELETE FROM tokens WHERE subject = ?", {subject});
}

std::string Tokens::NewId() {
    return engine::ToHex(engine::SecureRandomBytes(idBytes));
}

// Unsalted, so that the same token always gives the same key to look up.
std::string Tokens::Digest(const std::string& secret) {
    return engine::ToHex(engine::Sha256(secret));
}

} // namespace services
