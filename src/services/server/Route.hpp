#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "services/server/Database.hpp"

namespace services {

/// One request to the server, with all that its route may use.
struct ServerRequest {
    /// The field's value. Refuses the request when it is missing.
    const std::string& Field(const std::string& name) const;
    /// The body as JSON. Reading it as what it is not refuses the request.
    /// No route of ours takes more values or deeper nesting, so a body of countless small values is refused
    /// before it grows into a tree many times its size.
    engine::Json JsonBody() const { return engine::Json::ParseBounded(body, mostJsonValues, deepestJson); }
    /// The same, letting the body go once it is read: a large body and its tree at once would take twice its
    /// room.
    engine::Json TakeJsonBody() {
        engine::Json tree = JsonBody();
        body = std::string();
        return tree;
    }

    static constexpr size_t mostJsonValues = 512;
    static constexpr int deepestJson = 16;

    /// What the route's "*" stood for.
    std::string rest;
    /// From the query and from a form of either kind.
    std::map<std::string, std::string> fields;
    std::string body;
    std::string bearerToken;
    /// Such as "http://127.0.0.1:8470". The port of a game's own server differs at each start.
    std::string origin;
    int64_t unixSeconds = 0;
    const std::filesystem::path& dataFolder;
    Database& database;
    /// Set by a route once it writes for an account that has a login (its sign-in, a wrong password of it, a
    /// new token, a reset): such a write may take the room kept for the owners, and has strangers' guests
    /// give way when even that is full, since a stranger who fills the records must lock no owner out.
    bool forAnOwner = false;
};

/// What a route answers. A JSON value will do.
struct ServerReply {
    ServerReply(const engine::Json& json, int status = 200) : status(status), body(json.Dump()) {}
    ServerReply(std::string contentType, std::string body)
        : contentType(std::move(contentType)), body(std::move(body)) {}

    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    /// The answer is sent no sooner, counted from when the request was read, so that how long it took tells
    /// nothing. The wait holds up no other request.
    std::chrono::milliseconds sentAfter{0};
};

/// Thrown by a route to undo its writes and answer {"errors": [{"message": ...}]}.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message) : runtime_error(message), status(status) {}

    int status;
    /// Set for a refusal that must itself be remembered, such as a wrong password.
    bool keepsWrites = false;
    /// Members that the answer carries beside its errors, such as a proof that replaces the one sent.
    engine::Json besides = engine::Json::Object();
};

/// One endpoint of the server. Declare it at namespace scope, in any file:
///
///     const Route hello("GET", "/hello/*", [](ServerRequest& request) { return Json(request.rest); });
///
/// Handlers run one at a time, each in a transaction, on a thread of the server: they must leave the game's
/// objects, preferences, assets and random source alone.
struct Route {
    using Handler = std::function<ServerReply(ServerRequest&)>;
    /// A route whose answer takes long, such as one that hashes a password or writes a letter, is answered
    /// after every quick one that waits, and in turn with the other such routes, each of which waits in a
    /// lane of its own: clients who keep asking for it hold up the others' answers by one at most. Its lane
    /// holds a few, and beyond them it alone is answered 503. An owned one takes long too, but its request
    /// names its account by the token alone, whatever its body says, and waits in a lane of the account
    /// that the token belongs to: a record or a saved game, of megabytes, which one stranger could otherwise
    /// read through as many lanes as tokens of theirs.
    enum class Pace { Quick, Slow, Owned };
    /// Most routes take a few fields; only those that store a save, a record or a tester's upload take a
    /// large body, so that a stranger's large body costs nothing on the others.
    enum class Body { Small, Large };

    static constexpr size_t smallBodyBytes = 64 << 10;
    static constexpr size_t largeBodyBytes = 16 << 20;

    /// The path may end in "*".
    Route(std::string method, std::string path, Handler handler)
        : Route(std::move(method), std::move(path), Pace::Quick, std::move(handler)) {}
    Route(std::string method, std::string path, Pace pace, Handler handler);
    Route(std::string method, std::string path, Body body, Handler handler);
    Route(std::string method, std::string path, Pace pace, Body body, Handler handler);
    Route(const Route&) = delete;

    /// The handler's answer, in a transaction: its writes stay only when it answers, or when its refusal
    /// keeps them, and only within the room that the request may take. An owner's write that finds none is
    /// tried once more after what gives way has made room. A large body is taken over rather than kept for a
    /// second try, which only the owners' routes, of small bodies, make.
    ServerReply Answer(ServerRequest& request) const;

    /// Null when there is none.
    static const Route* Find(std::string_view method, std::string_view path, std::string& rest);
    /// The largest body that the route of this method and path takes; a small one when there is no route.
    static size_t LargestBodyOf(std::string_view method, std::string_view path);

    std::string method;
    std::string path;
    Handler handler;
    Pace pace;
    Body body = Body::Small;
};

} // namespace services
