#include "services/accounts/Auth.hpp"

#include "engine/base/Global.hpp"
#include "engine/base/Text.hpp"
#include "services/JsonCall.hpp"
#include "services/accounts/PrivateFile.hpp"
#include "services/devices/DeviceService.hpp"

namespace services {
namespace {

using namespace engine;
using Auth::Outcome;

constexpr const char* sessionFile = "session.json";
// The proof of this install that the service last gave for each address, which it takes once the install has
// proven the account. The service gives a new one each time that the install proves it again, so that a
// proof seen on the way, in the request that proved the account, no longer counts as the owner's.
constexpr const char* proofsFile = "sign-in-proofs.json";
// Those of an e-mail address and of a game-services player, and some to spare.
constexpr size_t mostProviders = 8;
// Every answer is an account and a few tokens, each a line, some kilobytes at the most: a longer one is cut
// off as it comes and read no further, since one near the 64 MB that any answer may be took some four times
// its bytes while it was read.
constexpr size_t mostAnswerBytes = 256 << 10;

/// Posts to the sign-in service.
Task<JsonReply> Call(std::string path, Json body, std::string token = {}) {
    return JsonCall("auth", std::move(path), std::move(body), std::move(token), mostAnswerBytes);
}

/// The session keeps what it is given, and every start reads it again.
bool IsLine(const Json& json) {
    return json.IsText() && json.AsText().size() <= longestLine;
}

/// A text of the reply, which may be absent; none, with a line in the log, for a longer one.
std::optional<std::string> LineOf(const Json& reply, std::string_view key) {
    const Json& value = reply[key];
    if (value.IsText() && !IsLine(value)) {
        Log::Error("The sign-in service's {} of {} bytes is refused", key, value.AsText().size());
        return std::nullopt;
    }
    return value.IsText() ? value.AsText() : "";
}

/// What this install shows the service when it gives the password of an address, or asks for its reset.
/// Until the service has given one, the digest of the install's key, which is what an older version sent.
std::string ProofFor(const std::string& email) {
    const Json kept = PrivateFile::Read(proofsFile)[ToLower(email)];
    return kept.IsText() && !kept.AsText().empty() ? kept.AsText() : DeviceService::SignInProof();
}

/// Keeps the proof that the reply to a request about the address that it was sent gives, if any.
void KeepProof(const Json& sent, const Json& reply) {
    const std::optional<std::string> proof = LineOf(reply, "install");
    if (!proof || proof->empty()) {
        return;
    }
    const std::string email = sent["email"].IsText() ? sent["email"].AsText() : "";
    Json proofs = PrivateFile::Read(proofsFile);
    if (!proofs.IsObject()) {
        proofs = Json::Object();
    }
    proofs.Set(ToLower(email), *proof);
    PrivateFile::Write(proofsFile, proofs);
}

/// None, with a line in the log unless there is none at all, for what is not an account, or one longer than
/// any that the service makes.
std::optional<Account> ReadAccount(const Json& json) {
    const Json& providers = json["providerIds"];
    if (!IsLine(json["uid"]) || !IsLine(json["email"]) || !IsLine(json["displayName"]) ||
        !(providers.IsNull() || providers.IsArray()) || providers.Items().size() > mostProviders ||
        !std::ranges::all_of(providers.Items(), IsLine)) {
        if (!json.IsNull()) {
            Log::Error("The sign-in service's account is unreadable, or longer than an account may be");
        }
        return std::nullopt;
    }
    Account account{json["uid"].AsText(), json["email"].AsText(), json["displayName"].AsText()};
    for (const Json& providerId : providers.Items()) {
        account.providerIds.push_back(providerId.AsText());
    }
    return account;
}

/// As the session keeps it: what was read of the account alone, whatever else its reply held.
Json Kept(const Account& account, const std::string& token) {
    Json providers = Json::Array();
    for (const std::string& providerId : account.providerIds) {
        providers.Append(providerId);
    }
    const Json fields = Json::Object({{"uid", account.uid},
                                      {"email", account.email},
                                      {"displayName", account.displayName},
                                      {"providerIds", providers}});
    return Json::Object({{"account", fields}, {"session", token}});
}

/// Who is signed in on this device.
struct Session {
    Session() {
        const Json kept = PrivateFile::Read(sessionFile);
        // Such as one of megabytes that an earlier version kept, which every start would read again.
        if (!kept.IsNull() && !Take(kept)) {
            Log::Warning("The kept session cannot be taken, and is let go");
            PrivateFile::Remove(sessionFile);
        }
    }

    /// False, with nothing changed, for what is not a session.
    bool Take(const Json& json) {
        const std::optional<Account> account = ReadAccount(json["account"]);
        if (!account || !IsLine(json["session"])) {
            return false;
        }
        user = std::make_shared<Account>(*account);
        token = json["session"].AsText();
        idToken.clear();
        return true;
    }

    std::shared_ptr<Account> user;
    std::string token;
    std::string idToken;
};

Global<Session> session;
Global<Event<>> stateChanged;

void ForgetSession() {
    PrivateFile::Remove(sessionFile);
    session->user.reset();
    session->token.clear();
    session->idToken.clear();
    stateChanged->Raise();
}

AuthError ErrorOf(const JsonReply& reply) {
    if (reply.Succeeded()) {
        return AuthError::None;
    }
    const auto named = ParseEnum<AuthError>(reply.error);
    if (named && named != AuthError::None) {
        return *named;
    }
    return reply.status == 0 ? AuthError::NetworkRequestFailed : AuthError::Failure;
}

/// With the install that sends it, which the service lets in even while a stranger guesses the account's
/// password, once the install has proven the account.
Json Wire(const Credential& credential) {
    return Json::Object({{"providerId", credential.providerId},
                         {"secret", credential.secret},
                         {"email", credential.email},
                         {"install", ProofFor(credential.email)}});
}

Outcome BeginSession(std::string path, Json body) {
    const JsonReply reply = co_await Call(path, body);
    // A wrong password's answer gives a fresh proof too, since the request showed the one it replaces.
    KeepProof(body, reply.body);
    if (!reply.Succeeded()) {
        co_return ErrorOf(reply);
    }
    if (!session->Take(reply.body)) {
        Log::Error("The sign-in service's answer holds no session that can be kept");
        co_return AuthError::Failure;
    }
    KeepProof(body, reply.body);
    PrivateFile::Write(sessionFile, Kept(*session->user, session->token));
    stateChanged->Raise();
    co_return AuthError::None;
}

/// Every reply to a signed-in user repeats the account as it now is, which also shows that it is no junk.
Outcome AsCurrentUser(std::string path, Json body = Json::Object()) {
    const std::shared_ptr<Account> user = session->user;
    if (!user) {
        co_return AuthError::UserNotFound;
    }
    const JsonReply reply = co_await Call(path, body, session->token);
    KeepProof(body, reply.body);
    if (user != session->user) {
        co_return AuthError::Cancelled;
    }
    if (!reply.Succeeded()) {
        if (ErrorOf(reply) == AuthError::InvalidToken) {
            ForgetSession();
        }
        co_return ErrorOf(reply);
    }
    const std::optional<Account> account = ReadAccount(reply.body["account"]);
    const std::optional<std::string> idToken = LineOf(reply.body, "idToken");
    if (!account || !idToken) {
        co_return AuthError::Failure;
    }
    *user = *account;
    session->idToken = *idToken;
    PrivateFile::Write(sessionFile, Kept(*user, session->token));
    co_return AuthError::None;
}

} // namespace

std::shared_ptr<const Account> Auth::CurrentUser() {
    return session->user;
}

Event<>& Auth::StateChanged() {
    return *stateChanged;
}

Outcome Auth::SignInAnonymously() {
    return BeginSession("/auth/guest", Json::Object());
}

Outcome Auth::SignIn(Credential credential) {
    return BeginSession("/auth/sign-in", Wire(credential));
}

Outcome Auth::CreateUser(std::string email, std::string password, std::string displayName) {
    Json body = Wire({ProviderId::password, password, email});
    body.Set("displayName", displayName);
    return BeginSession("/auth/register", body);
}

Task<> Auth::SignOut() {
    const std::string token = session->token;
    const Json body = Json::Object({{"idToken", session->idToken}});
    ForgetSession();
    if (!token.empty()) {
        co_await Call("/auth/sign-out", body, token);
    }
}

Outcome Auth::SendPasswordReset(std::string email) {
    const Json body = Json::Object({{"email", email}, {"install", ProofFor(email)}});
    const JsonReply reply = co_await Call("/auth/send-reset", body);
    // Asking proves nothing, and the proof that it showed is replaced by the one that the link proves.
    KeepProof(body, reply.body);
    co_return reply.Succeeded() && reply.body["sent"] != Json(true) ? AuthError::Failure : ErrorOf(reply);
}

Outcome Auth::Link(Credential credential) {
    return AsCurrentUser("/auth/link", Wire(credential));
}

Outcome Auth::Unlink(std::string providerId) {
    return AsCurrentUser("/auth/unlink", Json::Object({{"providerId", providerId}}));
}

Outcome Auth::Reauthenticate(Credential credential) {
    return AsCurrentUser("/auth/reauthenticate", Wire(credential));
}

Outcome Auth::DeleteUser() {
    const AuthError error = co_await AsCurrentUser("/auth/delete");
    if (error == AuthError::None) {
        ForgetSession();
    }
    co_return error;
}

Outcome Auth::FetchIdToken(bool forced) {
    if (!forced && !session->idToken.empty()) {
        co_await NextFrame();
        co_return session->idToken.empty() ? AuthError::Cancelled : AuthError::None;
    }
    const AuthError error = co_await AsCurrentUser("/auth/token");
    co_return error == AuthError::None && session->idToken.empty() ? AuthError::Failure : error;
}

const std::string& Auth::IdToken() {
    return session->idToken;
}

} // namespace services
