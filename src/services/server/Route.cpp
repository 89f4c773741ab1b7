#include "services/server/Route.hpp"

namespace services {
namespace {

std::vector<const Route*>& Routes() {
    static std::vector<const Route*> routes;
    return routes;
}

/// Ends the transaction with what it wrote, or undoes it when that took room that the request may not take.
void Commit(ServerRequest& request) {
    try {
        request.database.CheckShare(request.forAnOwner);
        request.database.Run("COMMIT");
    } catch (...) {
        request.database.RollBack();
        throw;
    }
}

ServerReply Transacted(const Route& route, ServerRequest& request) {
    Database& database = request.database;
    database.LimitGrowth();
    // Only a lock taken at the start is waited for, should a command be writing from outside.
    database.Run("BEGIN IMMEDIATE");
    try {
        ServerReply reply = route.handler(request);
        Commit(request);
        return reply;
    } catch (const Refusal& refusal) {
        // A refusal that must itself be remembered, such as a wrong password, keeps its writes.
        if (refusal.keepsWrites) {
            Commit(request);
        } else {
            database.RollBack();
        }
        throw;
    } catch (...) {
        database.RollBack();
        throw;
    }
}

} // namespace

ServerReply Route::Answer(ServerRequest& asked) const {
    // A copy of a body of 16 MB, kept for a try that never comes, was memory that no budget saw.
    const bool large = body == Body::Large;
    ServerRequest request = large ? std::move(asked) : asked;
    try {
        return Transacted(*this, request);
    } catch (const DatabaseFull&) {
        if (!request.forAnOwner || large) {
            throw;
        }
    }
    request.database.MakeRoom();
    ServerRequest again = asked;
    return Transacted(*this, again);
}

const std::string& ServerRequest::Field(const std::string& name) const {
    const auto found = fields.find(name);
    if (found == fields.end()) {
        throw Refusal(400, "The field " + name + " is missing");
    }
    return found->second;
}

Route::Route(std::string method, std::string path, Pace pace, Handler handler)
    : method(std::move(method)), path(std::move(path)), handler(std::move(handler)), pace(pace) {
    Routes().push_back(this);
}

Route::Route(std::string method, std::string path, Body body, Handler handler)
    : Route(std::move(method), std::move(path), Pace::Quick, body, std::move(handler)) {}

Route::Route(std::string method, std::string path, Pace pace, Body body, Handler handler)
    : Route(std::move(method), std::move(path), pace, std::move(handler)) {
    this->body = body;
}

size_t Route::LargestBodyOf(std::string_view method, std::string_view path) {
    std::string rest;
    const Route* route = Find(method, path, rest);
    return route && route->body == Body::Large ? largeBodyBytes : smallBodyBytes;
}

const Route* Route::Find(std::string_view method, std::string_view path, std::string& rest) {
    const Route* open = nullptr;
    for (const Route* route : Routes()) {
        if (route->method != method) {
            continue;
        }
        if (route->path == path) {
            return route;
        }
        const bool covers =
            route->path.ends_with('*') && path.starts_with(route->path.substr(0, route->path.size() - 1));
        if (covers && (!open || route->path.size() > open->path.size())) {
            open = route;
        }
    }
    if (open) {
        rest = path.substr(open->path.size() - 1);
    }
    return open;
}

} // namespace services
