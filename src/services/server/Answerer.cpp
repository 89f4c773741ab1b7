#include "services/server/Answerer.hpp"

#include "engine/base/Log.hpp"
#include "services/server/LocalServer.hpp"
#include "services/server/ReplyWire.hpp"
#include "services/server/Tokens.hpp"

namespace services {
namespace {

using engine::Json;

std::string BearerTokenOf(const WireRequest& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string authorization = request.Header("authorization");
    return authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : "";
}

} // namespace

void Answerer::AnswerRequests() {
    const SlowLanes::KnownLane known = [this](const std::string& lane) {
        return SlowLanes::IsKnown(Records(), lane);
    };
    const SlowLanes::TokenOwner owner = [this](const std::string& token) { return OwnerOf(token); };
    while (std::optional<Job> job = queues.NextToAnswer(known, owner)) {
        const Moment began = Now();
        ServerReply reply = AnswerOf(job->request);
        log.Log(job->request, reply.status);
        std::string wire = WireOf(reply);
        reply.body = std::string();
        const auto took = Now() - began;
        // Some answers must take as long whatever they found, so that their time tells nothing.
        queues.Answered(*job, reply.status, took,
                        {job->connection, std::move(wire), job->read + reply.sentAfter});
    }
}

ServerReply Answerer::AnswerOf(WireRequest& request) {
    try {
        return Dispatch(request);
    } catch (const Refusal& refusal) {
        ServerReply refused = Refuse(refusal.status, refusal.what());
        if (!refusal.besides.Members().empty()) {
            Json answer = Json::Parse(refused.body);
            for (const Json::Member& member : refusal.besides.Members()) {
                answer.Set(member.key, member.value);
            }
            refused.body = answer.Dump();
        }
        return refused;
    } catch (const DatabaseFull&) {
        return Refuse(507, "The server has no room for more; nothing was stored");
    } catch (const engine::JsonError&) {
        // The parser's own message may quote a password.
        return Refuse(400, "The request is malformed");
    } catch (const std::exception& error) {
        engine::Log::Error("The server failed: {}", error.what());
        return Refuse(500, "The server failed");
    }
}

/// Takes the body over, rather than a copy of it that the budget would not see.
ServerReply Answerer::Dispatch(WireRequest& received) {
    std::string rest;
    const Route* route = Route::Find(received.method, received.path, rest);
    if (!route) {
        throw Refusal(404, "There is no such endpoint");
    }
    ServerRequest request{rest,
                          received.Fields(),
                          std::move(received.body),
                          BearerTokenOf(received),
                          origin,
                          Tokens::UnixSecondsNow(),
                          dataFolder,
                          Records()};
    return route->Answer(request);
}

/// Whose the token of an owned route's request is; empty when it names nobody. A fault of the records
/// is told when the request is answered; until then it waits with the tokens that name nobody.
std::string Answerer::OwnerOf(const std::string& authorization) {
    constexpr std::string_view scheme = "Bearer ";
    if (!authorization.starts_with(scheme)) {
        return "";
    }
    try {
        return Tokens::OwnerOf(Records(), authorization.substr(scheme.size()), Tokens::UnixSecondsNow());
    } catch (const std::exception&) {
        return "";
    }
}

/// Opened here, on the answering thread, so that the game's thread never waits for the disk.
Database& Answerer::Records() {
    if (!database) {
        database.emplace(dataFolder / LocalServer::databaseName);
    }
    return *database;
}

} // namespace services
