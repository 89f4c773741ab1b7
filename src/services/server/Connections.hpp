#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/server/Connection.hpp"
#include "services/server/RequestLog.hpp"
#include "services/server/RequestQueues.hpp"
#include "services/server/SharedRoom.hpp"

namespace services {

/// The clients' connections, on one thread that waits for every socket at once: it accepts them, reads each
/// request as its bytes come and within its caps, hands it on to wait for its answer, and sends the answer,
/// so that no client, however slow or idle, keeps the others waiting.
class Connections {
public:
    /// The listening socket, and the one that the thread that answers writes to for each answer.
    Connections(int listening, int wake, RequestQueues& queues, RequestLog& log)
        : listening(listening), wake(wake), queues(queues), log(log) {}

    /// Until the server stops.
    void Serve();

private:
    void Accept();
    size_t OpenConnections() const;
    bool MakeWay();
    void Progress(Connection& connection);
    void Receive(Connection& connection);
    void Queue(Connection& connection);
    void MakeWayInBudget(Connection& connection);
    void Reply(Connection& connection, const ServerReply& reply);
    void Reply(Connection& connection, std::string wire);
    void Send(Connection& connection);
    void Drain(Connection& connection);
    void EndLateOnes();
    void ForgetFinished();
    int PollMilliseconds() const;
    void SendDueAnswers();
    void Deliver(Connection& connection, std::string wire);

    const int listening;
    const int wake;
    RequestQueues& queues;
    RequestLog& log;
    std::map<uint64_t, Connection> connections;
    uint64_t connectionCount = 0;
    SharedRoom room{connections, [this](Connection& connection) { MakeWayInBudget(connection); }};
    std::string received;
    std::vector<Answer> delayed;
};

} // namespace services
