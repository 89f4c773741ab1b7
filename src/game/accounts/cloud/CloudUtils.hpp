#pragma once

#include <string>
#include <string_view>

/// Small checks that the sign-in screens and the cloud save share.
namespace trovelle::CloudUtils {

/// The preference that names the provider of the last sign-in.
inline constexpr std::string_view authProviderKey = "AuthProvider";
inline constexpr std::string_view loggedWithGoogleKey = "IsAlreadyLoggedWithGoogle";
inline constexpr std::string_view deviceIdKey = "CloudDeviceId";

bool IsValidEmail(std::string_view text);
bool InternetAvailable();
bool IsUserAdult();
/// With the game-services account.
bool IsUserAlreadyLogged();

/// A nonce. Throws unless the length is positive.
std::string GenerateRandomString(int length);
std::string GenerateSHA256NonceFromRawNonce(std::string_view rawNonce);

} // namespace trovelle::CloudUtils
