#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.hpp"

namespace services {

/// Why an account operation failed. The server answers with these names.
NAMED_ENUM(AuthError, None = 0, Failure = 1, AccountExistsWithDifferentCredentials = 6, EmailAlreadyInUse = 8,
           RequiresRecentLogin = 9, InvalidCredential = 10, InvalidEmail = 11, WrongPassword = 12,
           UserNotFound = 14, ProviderAlreadyLinked = 15, NetworkRequestFailed = 19, InvalidToken = 20,
           WeakPassword = 23, MissingEmail = 37, MissingPassword = 38, Cancelled = 58);

/// The most bytes of a token, a proof, a code, or a field of an account or a player, in a service's answer:
/// the services' tokens are some dozens of characters, and an address at most 254, each of up to four bytes.
/// Whoever answers in their place could send megabytes, to be kept, logged and shown.
inline constexpr size_t longestLine = 1024;

/// The ways to sign in to an account.
namespace ProviderId {
inline constexpr const char* password = "password";
/// The game-services account.
inline constexpr const char* google = "google";
inline constexpr const char* apple = "apple";
} // namespace ProviderId

/// Proof of who someone is.
struct Credential {
    std::string providerId;
    /// A password, or a game-services auth code.
    std::string secret;
    std::string email = {};
};

/// Someone who is signed in.
struct Account {
    bool Has(std::string_view providerId) const;
    bool IsGuest() const { return providerIds.empty(); }

    std::string uid;
    std::string email;
    std::string displayName;
    std::vector<std::string> providerIds;
};

/// A bare address: no display name and no blanks.
bool IsEmailAddress(std::string_view text);

} // namespace services
