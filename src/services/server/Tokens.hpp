#pragma once

#include "services/server/Route.hpp"

namespace services {

/// One kind of random, expiring token. The server keeps only their hashes.
struct TokenKind {
    std::string Issue(ServerRequest& request, const std::string& subject) const;
    /// Whom it was issued for. Refuses the request when it is unknown, expired or of another kind.
    std::string SubjectOf(ServerRequest& request, const std::string& token) const;
    std::string BearerOf(ServerRequest& request) const { return SubjectOf(request, request.bearerToken); }

    const char* name;
    int lifeHours;
};

namespace Tokens {

/// Keeps a device signed in to an account.
inline constexpr TokenKind session{"session", 90 * 24};
/// Shows the user service which account is asking.
inline constexpr TokenKind id{"id", 1};
inline constexpr TokenKind passwordReset{"passwordReset", 1};
/// Opens a game-services player's saved games.
inline constexpr TokenKind player{"player", 1};
/// Shows sign-in which game-services player is asking.
inline constexpr TokenKind authCode{"authCode", 24};

void Revoke(ServerRequest& request, const std::string& token);
void RevokeAll(ServerRequest& request, const std::string& subject);
/// An id that nobody can guess.
std::string NewId();
/// What is stored in place of a random secret.
std::string Digest(const std::string& secret);

} // namespace Tokens
} // namespace services
