#include "services/JsonCall.hpp"

#include "engine/base/Log.hpp"
#include "engine/base/Memory.hpp"
#include "engine/device/Http.hpp"
#include "services/Hosts.hpp"

#include <memory>

namespace services {
namespace {

using namespace engine;

constexpr float patienceSeconds = 10;
// A service answers with a record, a token or a few messages, whose large parts (a cloud save) are texts. A
// reply of far more values is no answer of theirs, and held as a tree it would cost many times its bytes: a
// list of millions of zeros, well within the size cap, would take gigabytes.
constexpr size_t mostValues = 100'000;
constexpr size_t mostMembers = 10'000;
constexpr int deepest = 64;

std::string FirstError(const Json& errors) {
    const bool explained = errors.IsArray() && !errors.Items().empty() &&
                           errors.Items()[0]["message"].IsText() &&
                           !errors.Items()[0]["message"].AsText().empty();
    return explained ? errors.Items()[0]["message"].AsText() : "The service reports an error";
}

std::optional<Json> Read(std::string_view body, std::string& refusal) {
    try {
        return Json::ParseBounded(body, mostValues, deepest, mostMembers);
    } catch (const JsonError& error) {
        refusal = error.what();
        return std::nullopt;
    }
}

/// Also gives why an answer that came was not read, for the log. The answer's text is given up here, off the
/// frame: tens of megabytes handed back to the system would hold the frame that let them go.
JsonReply Interpret(HttpResponse& response, std::string& refusal) {
    JsonReply reply;
    reply.status = response.status;
    reply.error = response.error;
    reply.answerBytes = response.body.size();
    // Cut off as it came: nothing of it is left to read, only why.
    if (response.result == HttpResult::DataProcessingError && response.body.empty()) {
        refusal = response.error;
        return reply;
    }
    std::string unread;
    std::optional<Json> json = Read(response.body, unread);
    std::string().swap(response.body);
    if (json && json->IsObject()) {
        reply.body = std::move(*json);
    } else if (reply.Succeeded()) {
        reply.error = "The reply cannot be read";
        refusal = json ? "it is not an object" : unread;
    }
    if (const Json& errors = reply.body["errors"]; !errors.IsNull()) {
        reply.error = FirstError(errors);
    }
    return reply;
}

} // namespace

JsonReply::JsonReply(JsonReply&& other) noexcept
    : status(other.status),
      body(std::move(other.body)),
      error(std::move(other.error)),
      answerBytes(std::exchange(other.answerBytes, 0)) {}

JsonReply& JsonReply::operator=(JsonReply&& other) noexcept {
    status = other.status;
    body = std::move(other.body);
    error = std::move(other.error);
    answerBytes = std::exchange(other.answerBytes, 0);
    return *this;
}

JsonReply::~JsonReply() {
    // Below this a tree is freed within a millisecond or so.
    constexpr size_t largeAnswerBytes = 1 << 20;
    if (answerBytes >= largeAnswerBytes && !body.IsNull()) {
        LetGoOffFrame(std::move(body));
    }
}

Task<JsonReply> JsonCall(std::string service, std::string path, Json body, std::string bearerToken,
                         size_t mostBytes) {
    const std::string address = Hosts::Url(service, path);
    HttpRequest request = HttpRequest::PostJson(address, body.Dump());
    request.timeoutSeconds = patienceSeconds;
    request.mostBytes = mostBytes;
    if (!bearerToken.empty()) {
        request.headers["Authorization"] = "Bearer " + bearerToken;
    }
    auto answer = std::make_shared<HttpResponse>(co_await Http::Send(std::move(request)));
    // A large answer, honest or not, takes longer to read than a frame lasts.
    auto reply = std::make_shared<JsonReply>();
    auto refusal = std::make_shared<std::string>();
    co_await Http::OffFrame([answer, reply, refusal] { *reply = Interpret(*answer, *refusal); });
    if (!reply->Succeeded() && !refusal->empty()) {
        Log::Warning("The answer of {} is refused: {}", address, *refusal);
    }
    co_return std::move(*reply);
}

} // namespace services
