#pragma once

#include "engine/base/OrderedMap.hpp"
#include "engine/scene/Task.hpp"

#include <functional>
#include <string>
#include <vector>

namespace engine {

using HttpFields = OrderedMap<std::string, std::string>;

/// One section of a multipart form; with a file name it is sent as a file.
struct MultipartSection {
    std::string name;
    std::string data;
    std::string fileName = {};
    std::string contentType = {};
};

/// What to send. Only http and https addresses are followed.
struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpFields headers = {};
    std::string body = {};
    /// When not empty, these are the body.
    std::vector<MultipartSection> sections = {};
    float timeoutSeconds = 30;
    /// A longer answer is refused at its stated length, or cut off where it passes this as it is decoded,
    /// and none of it is kept: a request that takes only a small answer says so, so that one of megabytes,
    /// or a few kilobytes that decode to gigabytes, is neither held nor freed.
    std::size_t mostBytes = mostAnswerBytes;

    /// What an answer may be when its request says nothing.
    static constexpr std::size_t mostAnswerBytes = std::size_t{64} << 20;

    static HttpRequest Get(std::string url);
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const HttpFields& fields);
    static HttpRequest PostMultipart(std::string url, std::vector<MultipartSection> sections);
};

enum class HttpResult {
    Success,
    /// No answer: offline, unreachable or timed out.
    ConnectionError,
    /// The server answered with a status of 400 or more.
    ProtocolError,
    /// The answer was too large or could not be decoded.
    DataProcessingError
};

/// How a request ended.
struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    std::string body = {};
    std::string error = {};

    bool Succeeded() const { return result == HttpResult::Success; }
};

namespace Http {

/// Runs the request on another thread and answers on a later frame; failures are results, never exceptions.
/// Virtual time stands still meanwhile, so that driven runs repeat, unless frames are not held.
Task<HttpResponse> Send(HttpRequest request);

/// Runs the work on another thread and ends on a later frame, as a request does, so that reading a large
/// answer holds no frame. The work may touch nothing that the game's thread uses meanwhile.
Task<> OffFrame(std::function<void()> work);

/// In virtual time, whether a request holds the frame until it is answered (the default). Without that,
/// frames go on meanwhile, as on a device, and a run no longer repeats.
void HoldFramesInVirtualTime(bool hold);

/// "a=1&b=2", percent-encoded.
std::string EncodeFields(const HttpFields& fields);

} // namespace Http
} // namespace engine
