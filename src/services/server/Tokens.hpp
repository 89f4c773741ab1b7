#pragma once

#include <optional>

#include "services/server/Route.hpp"

namespace services {

/// One kind of random, expiring token. The server keeps only their hashes.
struct TokenKind {
    std::string Issue(ServerRequest& request, const std::string& subject) const;
    /// Whom it was issued for. Refuses the request when it is unknown, expired or of another kind.
    std::string SubjectOf(ServerRequest& request, const std::string& token) const;
    std::string BearerOf(ServerRequest& request) const { return SubjectOf(request, request.bearerToken); }
    /// Whom it was issued for, once: it is then spent. None when it is unknown, spent, expired or of another
    /// kind. A refused request keeps it, since its writes are undone.
    std::optional<std::string> Redeem(ServerRequest& request, const std::string& token) const;

    const char* name;
    int64_t lifeSeconds;
    /// How many may be live for one subject at once, the oldest lapsing for a new one; 0 is any number.
    int64_t mostLive = 0;
};

namespace Tokens {

inline constexpr int64_t minute = 60;
inline constexpr int64_t hour = 60 * minute;

/// Keeps a device signed in to an account.
/// More devices than a player has signed in at once would be sessions that strangers make at will, in the
/// room kept for the owners: the oldest is signed out.
inline constexpr TokenKind session{"session", 90 * 24 * hour, 32};
/// Shows the user service which account is asking.
/// An account's own devices renew a few a day; more of them would be records that whoever holds one session
/// makes at will, in the room kept for the owners.
inline constexpr TokenKind id{"id", hour, 16};
/// Lets whoever holds the mailbox choose a new password. Anyone may ask for links to any address, and each is
/// a record in the room kept for the owners: a few stay live, the oldest lapsing, so that the link just sent
/// always works and a player who asks twice or thrice may follow either letter.
inline constexpr TokenKind passwordReset{"passwordReset", hour, 8};
/// Opens a game-services player's saved games.
inline constexpr TokenKind player{"player", hour};
/// Shows sign-in which game-services player is asking. The game asks for one just before it signs in, and
/// sign-in spends it: one that leaked is of no use once the player has signed in, or after a few minutes.
inline constexpr TokenKind authCode{"authCode", 10 * minute};

/// The clock by which tokens expire, as requests are answered.
int64_t UnixSecondsNow();
/// The kind and subject of a live token, such as "id uid"; empty for one that names nobody.
std::string OwnerOf(Database& database, const std::string& token, int64_t unixSeconds);
void Revoke(ServerRequest& request, const std::string& token);
void RevokeAll(ServerRequest& request, const std::string& subject);
/// An id that nobody can guess.
std::string NewId();
/// What is stored in place of a random secret.
std::string Digest(const std::string& secret);

} // namespace Tokens
} // namespace services
