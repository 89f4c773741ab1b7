#include "services/JsonCall.hpp"

#include "engine/device/Http.hpp"
#include "services/Hosts.hpp"

#include <memory>

namespace services {
namespace {

using namespace engine;

constexpr float patienceSeconds = 10;

std::string FirstError(const Json& errors) {
    const bool explained = errors.IsArray() && !errors.Items().empty() &&
                           errors.Items()[0]["message"].IsText() &&
                           !errors.Items()[0]["message"].AsText().empty();
    return explained ? errors.Items()[0]["message"].AsText() : "The service reports an error";
}

JsonReply Interpret(const HttpResponse& response) {
    JsonReply reply{.status = response.status, .error = response.error};
    const std::optional<Json> json = Json::TryParse(response.body);
    if (json && json->IsObject()) {
        reply.body = *json;
    } else if (reply.Succeeded()) {
        reply.error = "The reply cannot be read";
    }
    if (const Json& errors = reply.body["errors"]; !errors.IsNull()) {
        reply.error = FirstError(errors);
    }
    return reply;
}

} // namespace

Task<JsonReply> JsonCall(std::string service, std::string path, Json body, std::string bearerToken) {
    HttpRequest request = HttpRequest::PostJson(Hosts::Url(service, path), body.Dump());
    request.timeoutSeconds = patienceSeconds;
    if (!bearerToken.empty()) {
        request.headers["Authorization"] = "Bearer " + bearerToken;
    }
    auto answer = std::make_shared<HttpResponse>(co_await Http::Send(std::move(request)));
    // A large answer, honest or not, takes longer to read than a frame lasts.
    auto reply = std::make_shared<JsonReply>();
    co_await Http::OffFrame([answer, reply] { *reply = Interpret(*answer); });
    co_return std::move(*reply);
}

} // namespace services
