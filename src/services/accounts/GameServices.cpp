#include "services/accounts/GameServices.hpp"

#include "engine/base/Encoding.hpp"
#include "engine/base/Global.hpp"
#include "engine/base/Log.hpp"
#include "services/JsonCall.hpp"
#include "services/accounts/AuthTypes.hpp"
#include "services/accounts/PrivateFile.hpp"

namespace services {
namespace {

using namespace engine;

constexpr const char* service = "gameServices";
constexpr const char* playerFile = "player.json";
constexpr size_t keyBytes = 32;
// A player, a code or a word that it was done, each a line: a longer answer is cut off as it comes and read
// no further, since one near the 64 MB that any answer may be took some four times its bytes while it was
// read.
constexpr size_t mostAnswerBytes = 256 << 10;
// A saved game is the cloud copy of a save, which is some hundreds of kilobytes and kept only within its
// 4 MB; the server stores 16 MB of one, and its quotes may be escaped again in the answer.
constexpr size_t mostSavedGameBytes = 32 << 20;

Global<std::optional<GameServices::Player>> localPlayer;

/// A name of its own, which tells nothing about the machine or its user.
std::string MadeUpName() {
    uint32_t number = 0;
    std::memcpy(&number, SecureRandomBytes(sizeof number).data(), sizeof number);
    return fmt::format("Player{:06}", number % 1'000'000);
}
Global<std::string> accessToken;

/// False, with a line in the log, when a text of the answer is longer than one of the service: the player's
/// name is logged and shown, and the code sent on.
bool HoldsLines(const JsonReply& reply, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const Json& value = reply.body[key];
        if (value.IsText() && value.AsText().size() > longestLine) {
            Log::Error("The game services' {} of {} bytes is refused", key, value.AsText().size());
            return false;
        }
    }
    return true;
}

Task<JsonReply> AsPlayer(std::string path, Json body, size_t mostBytes = mostAnswerBytes) {
    JsonReply reply = co_await JsonCall(service, path, body, *accessToken, mostBytes);
    if (reply.IsUnauthorized() && co_await GameServices::Authenticate(false)) {
        reply = co_await JsonCall(service, path, body, *accessToken, mostBytes);
    }
    co_return reply;
}

Task<bool> Change(std::string path, Json body) {
    const JsonReply reply = co_await AsPlayer(path, body);
    co_return reply.Succeeded() && reply.body["done"] == Json(true);
}

} // namespace

const std::optional<GameServices::Player>& GameServices::LocalPlayer() {
    return *localPlayer;
}

Task<bool> GameServices::Authenticate(bool interactive) {
    Json profile = PrivateFile::Read(playerFile);
    if (profile.IsNull()) {
        if (!interactive) {
            co_return false;
        }
        profile = Json::Object({{"key", ToHex(SecureRandomBytes(keyBytes))}, {"name", MadeUpName()}});
        PrivateFile::Write(playerFile, profile);
    }
    const JsonReply reply = co_await JsonCall(service, "/games/sign-in", profile, {}, mostAnswerBytes);
    if (!reply.Succeeded() || !HoldsLines(reply, {"id", "name", "token"}) || reply.Text("id").empty()) {
        co_return false;
    }
    *localPlayer = Player{reply.Text("id"), reply.Text("name")};
    *accessToken = reply.Text("token");
    co_return true;
}

Task<std::string> GameServices::RequestServerAuthCode() {
    const JsonReply reply = co_await AsPlayer("/games/auth-code", Json::Object());
    co_return HoldsLines(reply, {"code"}) ? reply.Text("code") : "";
}

Task<std::optional<std::string>> GameServices::ReadSavedGame(std::string name) {
    JsonReply reply = co_await AsPlayer("/games/read", Json::Object({{"name", name}}), mostSavedGameBytes);
    if (!reply.Succeeded() || !reply.body["data"].IsText()) {
        co_return std::nullopt;
    }
    // Moved out: a copy of a saved game of many megabytes would cost a frame.
    co_return reply.body.Find("data")->TakeText();
}

Task<bool> GameServices::WriteSavedGame(std::string name, std::string data, std::string description) {
    return Change("/games/write",
                  Json::Object({{"name", name}, {"data", data}, {"description", description}}));
}

Task<bool> GameServices::DeleteSavedGame(std::string name) {
    return Change("/games/delete", Json::Object({{"name", name}}));
}

} // namespace services
