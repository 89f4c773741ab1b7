/*
 * Builds GET, POST and PATCH requests and sends each in a spawned coroutine, so the calls return
 * without waiting for the answer. All of them end in Send, which passes the response to the
 * callback and then releases what is left of the body. The component keeps no state between
 * requests.
 */
#include "game/accounts/http/HttpRequestCore.hpp"

#include "engine/Describe.hpp"
#include "engine/base/Memory.hpp"
#include "game/shell/manager/OneInScene.hpp"

namespace trovelle {
namespace {

using engine::HttpFields;
using engine::HttpRequest;

// Both arguments are taken by value because the coroutine outlives the call that spawned it.
Task<> Send(HttpRequest request, HttpRequestCore::Done done) {
    if (done) {
        engine::HttpResponse response = co_await engine::Http::Send(std::move(request));
        // Must come before the body is let go. The response lives in this coroutine, so a callee
        // that needs the body later has to move or copy it out, not keep the reference.
        done(response);
        // Whatever the answer's reader left of it, an error's page of megabytes say, is let go off the frame.
        engine::LetGoOffFrame(std::move(response.body));
    }
}

HttpRequest With(HttpRequest request, const HttpFields& headers) {
    for (const auto& [name, value] : headers) {
        // A header given by the caller replaces one of the same name that the request already
        // carries.
        request.headers[name] = value;
    }
    return request;
}

// Changes only the method, so a PATCH keeps the body and headers that the POST builder made.
HttpRequest AsPatch(HttpRequest request) {
    request.method = "PATCH";
    return request;
}

} // namespace

DESCRIBE(HttpRequestCore, Component) {}

Ref<HttpRequestCore> HttpRequestCore::Instance() {
    return OneInScene<HttpRequestCore>();
}

std::string HttpRequestCore::ProcessParameters(const HttpFields& parameters) {
    return parameters.empty() ? "" : "?" + engine::Http::EncodeFields(parameters);
}

void HttpRequestCore::HTTPGET(const std::string& url, Done done) {
    Spawn(Send(HttpRequest::Get(url), std::move(done)));
}

void HttpRequestCore::HTTPGET(const std::string& url, const HttpFields& parameters, Done done,
                              const HttpFields& headers, std::size_t mostBytes) {
    // The url should have no query of its own, since ProcessParameters begins one with "?"
    // whenever there are parameters.
    HttpRequest request = With(HttpRequest::Get(url + ProcessParameters(parameters)), headers);
    request.mostBytes = mostBytes;
    Spawn(Send(std::move(request), std::move(done)));
}

void HttpRequestCore::HTTPPOST(const std::string& url, const HttpFields& form, Done done,
                               const HttpFields& headers, std::size_t mostBytes) {
    HttpRequest request = With(HttpRequest::PostForm(url, form), headers);
    request.mostBytes = mostBytes;
    Spawn(Send(std::move(request), std::move(done)));
}

void HttpRequestCore::HTTPPOST(const std::string& url, Sections form, Done done) {
    Spawn(Send(HttpRequest::PostMultipart(url, std::move(form)), std::move(done)));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, const HttpFields& form, Done done) {
    Spawn(Send(AsPatch(HttpRequest::PostForm(url, form)), std::move(done)));
}

void HttpRequestCore::HTTPPATCH(const std::string& url, Sections form, Done done) {
    Spawn(Send(AsPatch(HttpRequest::PostMultipart(url, std::move(form))), std::move(done)));
}

} // namespace trovelle
