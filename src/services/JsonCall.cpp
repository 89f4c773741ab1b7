#include "services/JsonCall.hpp"

#include "engine/device/Http.hpp"
#include "services/Hosts.hpp"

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
    co_return Interpret(co_await Http::Send(std::move(request)));
}

} // namespace services
