#pragma once

#include "engine/base/Json.hpp"
#include "engine/scene/Task.hpp"

namespace services {

/// A service's answer. Anything but a JSON object without "errors" is a failure.
struct JsonReply {
    bool Succeeded() const { return error.empty(); }
    /// The service did not accept the token.
    bool IsUnauthorized() const { return status == 401; }
    /// The member, or nothing when it is not a text.
    std::string Text(std::string_view key) const { return body[key].IsText() ? body[key].AsText() : ""; }

    int status = 0;
    /// Always an object.
    engine::Json body = engine::Json::Object();
    std::string error;
};

/// Posts JSON to a path of one of the `Hosts`.
engine::Task<JsonReply> JsonCall(std::string service, std::string path, engine::Json body,
                                 std::string bearerToken = {});

} // namespace services
