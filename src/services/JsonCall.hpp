#pragma once

#include "engine/base/Json.hpp"
#include "engine/device/Http.hpp"
#include "engine/scene/Task.hpp"

namespace services {

/// A service's answer. Anything but a JSON object without "errors" is a failure.
struct JsonReply {
    JsonReply() = default;
    /// What was moved from is no longer large.
    JsonReply(JsonReply&& other) noexcept;
    JsonReply(const JsonReply&) = default;
    JsonReply& operator=(JsonReply&& other) noexcept;
    JsonReply& operator=(const JsonReply&) = default;
    /// A body read from a large answer is let go on another thread: freeing a tree of tens of thousands of
    /// values and tens of megabytes takes longer than a frame lasts.
    ~JsonReply();

    bool Succeeded() const { return error.empty(); }
    /// The service did not accept the token.
    bool IsUnauthorized() const { return status == 401; }
    /// The member, or nothing when it is not a text.
    std::string Text(std::string_view key) const { return body[key].IsText() ? body[key].AsText() : ""; }

    int status = 0;
    /// Always an object.
    engine::Json body = engine::Json::Object();
    std::string error;
    /// The length of the answer that the body was read from.
    size_t answerBytes = 0;
};

/// Posts JSON to a path of one of the `Hosts`. A longer answer than the most bytes is cut off as it comes
/// and read no further: a call whose honest answers are smaller says so, since an answer near the cap takes
/// some four times its bytes while it is read.
engine::Task<JsonReply> JsonCall(std::string service, std::string path, engine::Json body,
                                 std::string bearerToken = {},
                                 size_t mostBytes = engine::HttpRequest::mostAnswerBytes);

} // namespace services
