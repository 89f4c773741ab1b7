#include "game/accounts/providers/GraphqlServices.hpp"

#include "engine/Describe.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/base/Encoding.hpp"
#include "engine/base/Record.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Preferences.hpp"
#include "game/accounts/backend/FirebaseManager.hpp"
#include "game/accounts/cloud/CloudUtils.hpp"
#include "services/JsonCall.hpp"
#include "services/accounts/Auth.hpp"

namespace trovelle {
namespace {

namespace Auth = services::Auth;
using engine::Json;

// Twice the 16 MB that the server stores of a record, which is as long as any record can be once it is quoted
// in the answer: a longer one holds no save that is kept, and took some four times its bytes while it was
// read.
constexpr size_t mostAnswerBytes = 32 << 20;

Task<services::JsonReply> Post(const Json& request) {
    return services::JsonCall("users", "/users/graphql", request, *GraphqlServices::AuthToken,
                              mostAnswerBytes);
}

std::string NameOrGuest(const std::string& name) {
    const engine::TimeSpan sinceEpoch = engine::Clock::UtcNow() - engine::DateTime::UnixEpoch();
    return name.empty() ? fmt::format("guest{}", static_cast<int64_t>(sinceEpoch.TotalSeconds())) : name;
}

Json Payload(const std::string& name, const std::string& email) {
    return Json::Object(
        {{"name", NameOrGuest(name)}, {"email", email}, {"deviceId", GraphqlServices::GetCloudDeviceId()}});
}

// Beside its save, a record holds a few words and the avatar's look, some hundreds of bytes. One of
// megabytes, from whoever answers in the service's place, was copied and logged on the frame for a tenth of a
// second or more.
constexpr size_t longestField = 64 << 10;
// Of a field's name, in the log.
constexpr size_t quotedBytes = 64;

bool HoldsShortFields(const Json& me) {
    for (const auto& [key, value] : me.Members()) {
        if (key != "raw" && value.IsText() && value.AsText().size() > longestField) {
            Log::Error("The user's record is refused: its {} holds {} bytes",
                       engine::Shortened(key, quotedBytes), value.AsText().size());
            return false;
        }
    }
    return true;
}

/// None for anything but a user's record. The save is moved out of the reply: a copy of many megabytes
/// would cost a frame.
std::optional<User> ReadUser(Json& me) {
    // Without its "raw", a record would pass for an empty cloud.
    if (!me["uid"].IsText() || !me["raw"].IsText() || !HoldsShortFields(me)) {
        return std::nullopt;
    }
    std::string raw = me.Find("raw")->TakeText();
    try {
        User user = engine::ReadJson<User>(me);
        user.raw = std::move(raw);
        return user;
    } catch (const engine::JsonError& error) {
        Log::Error("Unreadable User: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

DESCRIBE(GraphqlServices, Component) {}

std::string GraphqlServices::GetCloudDeviceId() {
    std::string id = engine::Preferences::GetString(CloudUtils::deviceIdKey);
    if (id.empty()) {
        id = engine::ToBase64(engine::Guid::NewGuid().Bytes());
        std::erase_if(id, [](char c) { return c == '=' || c == '+'; });
        engine::Preferences::SetString(CloudUtils::deviceIdKey, id);
    }
    return id;
}

void GraphqlServices::Send(const std::string& operation, Json variables, std::function<void(Json&)> onData) {
    Log::Info("graphql: User.{}", operation);
    const Json& query = engine::Assets::Document("accounts/User")[operation];
    Spawn(Sending(Json::Object({{"operationName", operation}, {"query", query}, {"variables", variables}}),
                  std::move(onData)));
}

Task<> GraphqlServices::Sending(Json request, std::function<void(Json&)> onData) {
    const auto user = Auth::CurrentUser();
    services::JsonReply reply = co_await Post(request);
    // The token may simply have expired.
    if (reply.IsUnauthorized() && co_await Auth::FetchIdToken(true) == services::AuthError::None &&
        user == Auth::CurrentUser()) {
        *AuthToken = Auth::IdToken();
        reply = co_await Post(request);
    }
    if (!reply.Succeeded()) {
        Log::Error("graphql: User.{} failed: {}", request["operationName"].AsText(), reply.error);
    }
    Json nothing;
    Json* data = reply.Succeeded() && user == Auth::CurrentUser() ? reply.body.Find("data") : nullptr;
    onData(data ? *data : nothing);
}

void GraphqlServices::CurrentUserQuery(Callback<User&> onUser, Callback<> onNoUser, Callback<> onFailure) {
    if (AuthToken->empty()) {
        FirebaseManager::Instance()->GetToken();
        return;
    }
    Send("CurrentUser", {}, [=](Json& data) {
        Json* me = data.Find("me");
        if (auto user = me ? ReadUser(*me) : std::nullopt) {
            onUser(*user);
        } else if (data.Find("me") && data["me"].IsNull()) {
            onNoUser();
        } else {
            onFailure();
        }
    });
}

void GraphqlServices::ChangeUser(User changed, Callback<> onSuccess, Callback<> onFailure) {
    const auto update = [=, this](const User& stored) {
        Log::Info("loaded user with uid: {}", stored.uid);
        Json payload = Payload(changed.name, changed.email);
        payload.Set("avatar", changed.avatar);
        payload.Set("raw", changed.raw);
        Send("UpdateUser", Json::Object({{"payload", payload}}), [=](Json& data) {
            Json* me = data.Find("me");
            const auto user = me ? ReadUser(*me) : std::nullopt;
            (user && user->raw == changed.raw ? onSuccess : onFailure)();
        });
    };
    CurrentUserQuery({this, update}, onFailure, onFailure);
}

void GraphqlServices::CreateUserMutation(const std::string& name, const std::string& email,
                                         Callback<> onSuccess, Callback<> onFailure) {
    Send("CreateUser", Json::Object({{"payload", Payload(name, email)}}),
         [=](const Json& data) { (data["createUser"] == Json(true) ? onSuccess : onFailure)(); });
}

void GraphqlServices::ScheduleUserDelete(Callback<bool> onDone) {
    Send("ScheduleUserDelete", Json::Object({{"days", 0}}), [=](const Json& data) {
        const bool deleted = data["scheduleUserDelete"] == Json(true);
        if (!deleted) {
            Log::Error("there were an issue with deleting user");
        }
        onDone(deleted);
    });
}

} // namespace trovelle
