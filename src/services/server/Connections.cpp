/*
 * Carries the clients' connections through their stages in one poll loop, with sockets that do not
 * block. A request that has been read whole goes to the queues, is answered elsewhere, and comes
 * back as an answer that names its connection by number. Every step keeps the connection's share
 * of the memory budget up to date. A connection is ended by marking it finished; it is erased, and
 * its socket closed, only at the end of a pass, so that references to it hold until then.
 */
#include "services/server/Connections.hpp"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>

#include "services/server/ReplyWire.hpp"

namespace services {
namespace {

// A slow or idle client costs a socket and a little memory, never a thread. Once this many are open, the one
// that has been sending its request longest makes way for a newcomer, whose request comes at once.
constexpr size_t mostConnections = 256;
// However slowly it comes, a request is read whole within this, and its reply taken within the other.
constexpr auto requestPatience = std::chrono::seconds(10);
// Counted from the start of the reply; progress in sending does not extend it.
constexpr auto replyPatience = std::chrono::seconds(30);
// After its reply, what a refused client still sends is read and dropped for a moment, so that it hears why.
constexpr auto drainPatience = std::chrono::seconds(2);
// Sixteen full reads of 64 KB come to exactly this much and are still allowed; the next byte ends
// the connection.
constexpr size_t mostDrainedBytes = 1 << 20;
// The longest sleep of the loop, and so about how late a passed deadline may be noticed.
constexpr int pollMilliseconds = 500;

} // namespace

void Connections::Serve() {
    while (!queues.IsStopping()) {
        // The listening socket and the wake descriptor take the first two places, so the
        // connection at watching[i] has its events at watched[i + 2].
        std::vector<pollfd> watched = {{listening, POLLIN, 0}, {wake, POLLIN, 0}};
        std::vector<Connection*> watching;
        const size_t answered = room.AnsweredBytes();
        // A connection being answered is left out, since unread bytes or a hang-up would wake the
        // poll again and again with nothing to do. One that waits for room is left out too: its
        // bytes stay in the socket, while its deadline still runs.
        for (auto& [number, connection] : connections) {
            if (connection.stage != Connection::Stage::Answering &&
                !room.WaitsForRoom(connection, answered)) {
                // Only a reply waits for POLLOUT; an idle socket can nearly always be written to,
                // and would keep the loop spinning.
                const bool sends = connection.stage == Connection::Stage::Replying;
                watched.push_back({connection.socket, static_cast<short>(sends ? POLLOUT : POLLIN), 0});
                watching.push_back(&connection);
            }
        }
        poll(watched.data(), watched.size(), PollMilliseconds());
        if (watched[1].revents != 0) {
            queues.TakeAnswers(delayed);
        }
        SendDueAnswers();
        // The pointers still hold here: connections are added and erased only further down in the
        // pass.
        for (size_t index = 0; index < watching.size(); ++index) {
            if (watched[index + 2].revents != 0) {
                Progress(*watching[index]);
            }
        }
        if (watched[0].revents != 0) {
            Accept();
        }
        EndLateOnes();
        ForgetFinished();
        room.GiveBackFreedRoom();
    }
}

// Takes a limited number of newcomers in a pass, so that a flood of them does not hold up the
// others. The listening socket must not block, since the loop ends when accept4 finds nobody
// waiting.
void Connections::Accept() {
    for (size_t taken = 0; taken < mostConnections; ++taken) {
        const int client = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) {
            // Out of sockets, a newcomer still gets one.
            if (errno == EMFILE || errno == ENFILE) {
                // This closes no socket yet: that happens in ForgetFinished, later in the same
                // pass, and the newcomer is accepted in the next one.
                MakeWay();
            }
            return;
        }
        const int yes = 1;
        setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        // When nobody is still reading, there is none to end, and the newcomer is closed without a
        // reply.
        if (OpenConnections() >= mostConnections && !MakeWay()) {
            close(client);
            continue;
        }
        // Numbers count up and are not used again, so a late answer cannot reach another client's
        // connection.
        ++connectionCount;
        connections.try_emplace(connectionCount, connectionCount, client, Now() + requestPatience);
    }
}

// Finished connections stay in the container until the end of the pass. Counting them would make
// each further newcomer end one more reader than needed.
size_t Connections::OpenConnections() const {
    return static_cast<size_t>(std::ranges::count_if(
        connections, [](const auto& entry) { return entry.second.stage != Connection::Stage::Finished; }));
}

/// Ends the connection that has been reading longest, if any is.
bool Connections::MakeWay() {
    // The first one found is the oldest only as long as the container is walked in the order of
    // the numbers.
    for (auto& [number, connection] : connections) {
        if (connection.stage == Connection::Stage::Reading) {
            connection.stage = Connection::Stage::Finished;
            return true;
        }
    }
    return false;
}

// One read or one write for each pass, so that no client holds the loop. A connection that was
// finished since the poll falls to the default and is left alone.
void Connections::Progress(Connection& connection) {
    switch (connection.stage) {
        case Connection::Stage::Reading:
            Receive(connection);
            break;
        case Connection::Stage::Replying:
            Send(connection);
            break;
        case Connection::Stage::Draining:
            Drain(connection);
            break;
        default:
            break;
    }
}

void Connections::Receive(Connection& connection) {
    received.resize(Connection::receivedAtOnce);
    const ssize_t count = recv(connection.socket, received.data(), received.size(), 0);
    // Zero means that the client has closed its side, and the connection ends without a reply. The
    // three errors excepted here only mean that nothing could be read now.
    if (count <= 0) {
        if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            connection.stage = Connection::Stage::Finished;
        }
        return;
    }
    const RequestReader::Progress progress =
        connection.reader.Take(std::string_view(received.data(), static_cast<size_t>(count)));
    // The bytes are counted after they were taken in. When they do not fit, the reader is emptied
    // first, so that the share set to zero is true.
    if (!room.Hold(connection, connection.reader.HeldBytes())) {
        Renew(connection.reader);
        room.Hold(connection, 0);
        Reply(connection, Refuse(503, "The server is busy; try again shortly"));
        return;
    }
    // Sent past the connection's reply, because the stage stays Reading and the body is still to
    // come.
    if (connection.reader.TakeContinueRequest()) {
        constexpr std::string_view welcome = "HTTP/1.1 100 Continue\r\n\r\n";
        send(connection.socket, welcome.data(), welcome.size(), MSG_NOSIGNAL);
    }
    if (progress == RequestReader::Progress::Refused) {
        const RequestReader& reader = connection.reader;
        log.Log(reader.request, reader.refusalStatus);
        Reply(connection, Refuse(reader.refusalStatus, reader.refusalMessage));
    } else if (progress == RequestReader::Progress::Read) {
        Queue(connection);
    }
}

void Connections::Queue(Connection& connection) {
    WireRequest& request = connection.reader.request;
    std::string rest;
    // A request without a route counts as quick, and gets its 404 from the answering thread.
    const Route* route = Route::Find(request.method, request.path, rest);
    const bool slow = route && route->pace != Route::Pace::Quick;
    const bool owned = route && route->pace == Route::Pace::Owned;
    const std::string lane = owned ? SlowLanes::LaneOfToken(request) : slow ? SlowLanes::LaneOf(request) : "";
    bool queued = true;
    // Moved, not copied: a copy of a large body waiting in a lane would be memory the budget never saw.
    // What it holds stays counted in the connection's share until its reply is sent.
    WireRequest named;
    // The request is moved into the job below, so the log of a refusal needs its own copy of these
    // two.
    named.method = request.method;
    named.path = request.path;
    Job job{connection.number, std::move(request), Now()};
    if (slow) {
        queued = queues.AddSlow(route->path, lane, std::move(job));
    } else {
        queues.AddQuick(std::move(job));
    }
    if (!queued) {
        log.Log(named, 503);
        Renew(connection.reader);
        Reply(connection, Refuse(503, "The server is busy; try again shortly"));
        return;
    }
    connection.stage = Connection::Stage::Answering;
}

// Takes back all that a connection holds. One still reading can be told why; one further on is cut
// off, since a second reply might land in the middle of the first.
void Connections::MakeWayInBudget(Connection& connection) {
    const bool reading = connection.stage == Connection::Stage::Reading;
    if (reading) {
        log.Log(connection.reader.request, 503);
    }
    Renew(connection.reader);
    connection.reply = std::string();
    room.Hold(connection, 0);
    if (reading) {
        Reply(connection, Refuse(503, "The server is busy; try again shortly"));
    } else {
        connection.stage = Connection::Stage::Finished;
    }
}

void Connections::Reply(Connection& connection, const ServerReply& reply) {
    Reply(connection, WireOf(reply));
}

void Connections::Reply(Connection& connection, std::string wire) {
    connection.reply = std::move(wire);
    connection.sent = 0;
    connection.stage = Connection::Stage::Replying;
    connection.deadline = Now() + replyPatience;
    // Tried at once, as a short reply mostly fits the socket's buffer; the rest goes out as the
    // poll allows.
    Send(connection);
}

void Connections::Send(Connection& connection) {
    const std::string_view rest = std::string_view(connection.reply).substr(connection.sent);
    // MSG_NOSIGNAL turns a write to a client that has gone into an error, where a SIGPIPE would
    // end the process.
    const ssize_t count = send(connection.socket, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (count < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            connection.stage = Connection::Stage::Finished;
        }
        return;
    }
    // If 60 of 100 bytes were taken, the next call starts at byte 60.
    connection.sent += static_cast<size_t>(count);
    if (connection.sent == connection.reply.size()) {
        connection.reply = std::string();
        room.Hold(connection, 0);
        // Only the sending side is closed. Closing the socket with bytes still unread could reset
        // the connection and lose the end of the reply.
        shutdown(connection.socket, SHUT_WR);
        connection.stage = Connection::Stage::Draining;
        connection.deadline = Now() + drainPatience;
    }
}

void Connections::Drain(Connection& connection) {
    received.resize(Connection::receivedAtOnce);
    const ssize_t count = recv(connection.socket, received.data(), received.size(), 0);
    connection.drained += count > 0 ? static_cast<size_t>(count) : 0;
    const bool again = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    if ((count <= 0 && !again) || connection.drained > mostDrainedBytes) {
        connection.stage = Connection::Stage::Finished;
    }
}

void Connections::EndLateOnes() {
    const Moment now = Now();
    for (auto& [number, connection] : connections) {
        if (connection.stage == Connection::Stage::Answering || now < connection.deadline) {
            continue;
        }
        // A late reader gets a reply, and with it a new deadline; a late reply or drain is simply
        // ended.
        if (connection.stage == Connection::Stage::Reading) {
            Renew(connection.reader);
            room.Hold(connection, 0);
            Reply(connection, Refuse(408, "The request took too long"));
        } else {
            connection.stage = Connection::Stage::Finished;
        }
    }
}

void Connections::ForgetFinished() {
    for (auto entry = connections.begin(); entry != connections.end();) {
        if (entry->second.stage == Connection::Stage::Finished) {
            // The share is given back before the erasure, which destroys the connection and closes
            // its socket.
            room.Hold(entry->second, 0);
            entry = connections.erase(entry);
        } else {
            ++entry;
        }
    }
}

/// Until the next answer is due, if that comes before the next look at the deadlines.
int Connections::PollMilliseconds() const {
    Moment wakeAt = Now() + std::chrono::milliseconds(pollMilliseconds);
    for (const Answer& answer : delayed) {
        wakeAt = std::min(wakeAt, answer.due);
    }
    // Rounded up, since 0.4 ms cut to 0 would make the loop spin until the answer is due. A moment
    // already past gives 0, because poll takes a negative time as no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Now()).count();
    return static_cast<int>(std::max<int64_t>(left, 0));
}

/// An answer waits here, its connection untouched, until it is due.
void Connections::SendDueAnswers() {
    const Moment now = Now();
    for (auto answer = delayed.begin(); answer != delayed.end();) {
        if (answer->due > now) {
            ++answer;
            continue;
        }
        // The connection may have been erased in the meantime; its answer is then dropped.
        const auto found = connections.find(answer->connection);
        if (found != connections.end()) {
            Deliver(found->second, std::move(answer->wire));
        }
        answer = delayed.erase(answer);
    }
}

// The request is let go before the reply is counted, so that the two are not held together. Hold
// is given the new total, not an addition. A reply that does not fit is replaced by a short
// refusal, which is sent uncounted.
void Connections::Deliver(Connection& connection, std::string wire) {
    Renew(connection.reader);
    if (!room.Hold(connection, wire.size())) {
        room.Hold(connection, 0);
        wire = WireOf(Refuse(503, "The server is busy; try again shortly"));
    }
    Reply(connection, std::move(wire));
}

} // namespace services
