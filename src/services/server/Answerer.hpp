#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "services/server/Database.hpp"
#include "services/server/RequestLog.hpp"
#include "services/server/RequestQueues.hpp"
#include "services/server/Route.hpp"

namespace services {

/// Answers the requests that wait, one at a time, each by its route, on a thread of its own: the only one
/// that touches the server's records.
class Answerer {
public:
    Answerer(std::filesystem::path dataFolder, std::string origin, RequestQueues& queues, RequestLog& log)
        : dataFolder(std::move(dataFolder)), origin(std::move(origin)), queues(queues), log(log) {}

    /// Until the server stops.
    void AnswerRequests();

private:
    ServerReply AnswerOf(WireRequest& request);
    ServerReply Dispatch(WireRequest& received);
    std::string OwnerOf(const std::string& authorization);
    Database& Records();

    const std::filesystem::path dataFolder;
    const std::string origin;
    RequestQueues& queues;
    RequestLog& log;
    std::optional<Database> database;
};

} // namespace services
