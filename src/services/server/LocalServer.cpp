#include "services/server/LocalServer.hpp"

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/base/Log.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Clock.hpp"
#include "services/server/RequestReader.hpp"
#include "services/server/Route.hpp"
#include "services/server/SlowLanes.hpp"
#include "services/server/Tokens.hpp"

namespace services {
namespace {

// Moving an empty reader into a full one would keep the full one's room: a short text is copied into a long
// one's buffer. A refused stranger's 16 MB would stay held for as long as its connection did, so the old
// reader is given up whole.
void Renew(RequestReader& reader) {
    RequestReader fresh;
    std::swap(reader, fresh);
}

using engine::Json;
using Moment = std::chrono::steady_clock::time_point;

constexpr const char* loopback = "127.0.0.1";
// A slow or idle client costs a socket and a little memory, never a thread. Once this many are open, the one
// that has been sending its request longest makes way for a newcomer, whose request comes at once.
constexpr size_t mostConnections = 256;
// However slowly it comes, a request is read whole within this, and its reply taken within the other.
constexpr auto requestPatience = std::chrono::seconds(10);
constexpr auto replyPatience = std::chrono::seconds(30);
// After its reply, what a refused client still sends is read and dropped for a moment, so that it hears why.
constexpr auto drainPatience = std::chrono::seconds(2);
constexpr size_t mostDrainedBytes = 1 << 20;
// Each request or reply may hold this much; longer ones share the budget, so that slow senders of large
// bodies, and slow readers of large replies such as a saved game, hold no more than it all together.
constexpr size_t smallRequestBytes = 64 << 10;
constexpr size_t sharedBodyBytes = 64 << 20;
constexpr size_t receivedAtOnce = 64 << 10;
constexpr int pollMilliseconds = 500;

ServerReply Refuse(int status, const std::string& message) {
    return {Json::Object({{"errors", Json::Array({Json::Object({{"message", message}})})}}), status};
}

const char* ReasonOf(int status) {
    static const std::map<int, const char*> reasons = {
        {200, "OK"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {404, "Not Found"},
        {408, "Request Timeout"},
        {413, "Content Too Large"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {503, "Service Unavailable"},
        {507, "Insufficient Storage"},
    };
    const auto found = reasons.find(status);
    return found == reasons.end() ? "Status" : found->second;
}

// Made in the room it needs: a head and a body added together would take twice the body's room.
std::string WireOf(const ServerReply& reply) {
    const std::string head =
        fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                    reply.status, ReasonOf(reply.status), reply.contentType, reply.body.size());
    std::string wire;
    wire.reserve(head.size() + reply.body.size());
    wire.append(head);
    wire.append(reply.body);
    return wire;
}

std::string BearerTokenOf(const WireRequest& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string authorization = request.Header("authorization");
    return authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : "";
}

int64_t UnixSeconds() {
    return static_cast<int64_t>((engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds());
}

/// One client's connection, from the first byte of its request to the last of its reply.
struct Connection {
    enum class Stage { Reading, Answering, Replying, Draining, Finished };

    Connection(uint64_t number, int socket, Moment deadline)
        : number(number), socket(socket), deadline(deadline) {}
    Connection(const Connection&) = delete;
    ~Connection() { close(socket); }

    uint64_t number;
    int socket;
    Moment deadline;
    Stage stage = Stage::Reading;
    RequestReader reader{Route::LargestBodyOf};
    std::string reply;
    size_t sent = 0;
    size_t drained = 0;
    /// Its part of the shared budget.
    size_t sharedBytes = 0;
};

/// A reply, for the thread that sends, and when it may be sent.
struct Answer {
    uint64_t connection;
    std::string wire;
    Moment due;
};

} // namespace

/// Reads requests and sends replies on one thread that waits for every socket at once, and answers them one
/// at a time on another, so that no client, however slow, keeps the others waiting.
class LocalServer::Listener {
public:
    Listener(std::filesystem::path dataFolder, int port, AccessLog accessLog)
        : dataFolder(std::move(dataFolder)), accessLog(std::move(accessLog)) {
        Bind(port);
        wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (wake < 0) {
            close(listening);
            throw std::runtime_error("The server cannot wait for its replies");
        }
        answering = std::thread([this] { AnswerRequests(); });
        sending = std::thread([this] { Serve(); });
    }

    ~Listener() {
        {
            const std::scoped_lock lock(queues);
            stopping = true;
        }
        jobsWaiting.notify_all();
        Wake();
        sending.join();
        answering.join();
        connections.clear();
        close(wake);
        close(listening);
    }

    std::string origin;

private:
    void Bind(int port) {
        listening = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(listening, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, loopback, &address.sin_addr);
        socklen_t length = sizeof address;
        const bool bound = listening >= 0 && port >= 0 && port <= 65535 &&
                           bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                           listen(listening, SOMAXCONN) == 0 &&
                           getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (!bound) {
            close(listening);
            throw std::runtime_error(fmt::format("The server cannot listen on port {}", port));
        }
        origin = fmt::format("http://{}:{}", loopback, ntohs(address.sin_port));
    }

    void Wake() {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(wake, &one, sizeof one);
    }

    bool IsStopping() {
        const std::scoped_lock lock(queues);
        return stopping;
    }

    // The sending thread.

    void Serve() {
        while (!IsStopping()) {
            std::vector<pollfd> watched = {{listening, POLLIN, 0}, {wake, POLLIN, 0}};
            std::vector<Connection*> watching;
            const size_t answered = AnsweredBytes();
            for (auto& [number, connection] : connections) {
                if (connection.stage != Connection::Stage::Answering && !WaitsForRoom(connection, answered)) {
                    const bool sends = connection.stage == Connection::Stage::Replying;
                    watched.push_back({connection.socket, static_cast<short>(sends ? POLLOUT : POLLIN), 0});
                    watching.push_back(&connection);
                }
            }
            poll(watched.data(), watched.size(), PollMilliseconds());
            if (watched[1].revents != 0) {
                TakeAnswers();
            }
            SendDueAnswers();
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
            GiveBackFreedRoom();
        }
    }

    /// The allocator keeps the room of large bodies once they are freed, for the next ones: some 300 MB after
    /// strangers' bodies had come and gone, in the game's own memory. It is given back to the system, at most
    /// once a second, after large ones were let go.
    void GiveBackFreedRoom() {
        if (freedBytes < sharedBodyBytes / 16 || Now() < nextTrim) {
            return;
        }
        malloc_trim(0);
        freedBytes = 0;
        nextTrim = Now() + std::chrono::seconds(1);
    }

    /// What the bodies read whole, waiting for their turn or being answered, hold of the shared room.
    size_t AnsweredBytes() const {
        size_t held = 0;
        for (const auto& [number, connection] : connections) {
            held += connection.stage == Connection::Stage::Answering ? connection.sharedBytes : 0;
        }
        return held;
    }

    /// A large body that would not find room while bodies being answered hold it waits unread: they give it
    /// back within moments, and no one can take it from them, so the player's cloud save beside strangers'
    /// whole bodies would otherwise be turned away. One that can take room from a larger one still being read
    /// or sent reads on, and that one makes way.
    bool WaitsForRoom(Connection& connection, size_t answered) {
        const bool large = connection.reader.HeldBytes() + receivedAtOnce > smallRequestBytes;
        const bool full = sharedBytes + receivedAtOnce > sharedBodyBytes;
        return connection.stage == Connection::Stage::Reading && large && full && answered > 0 &&
               !LargestHolderBeyond(connection);
    }

    void Accept() {
        for (size_t taken = 0; taken < mostConnections; ++taken) {
            const int client = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (client < 0) {
                // Out of sockets, a newcomer still gets one.
                if (errno == EMFILE || errno == ENFILE) {
                    MakeWay();
                }
                return;
            }
            const int yes = 1;
            setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            if (OpenConnections() >= mostConnections && !MakeWay()) {
                close(client);
                continue;
            }
            ++connectionCount;
            connections.try_emplace(connectionCount, connectionCount, client, Now() + requestPatience);
        }
    }

    size_t OpenConnections() const {
        return static_cast<size_t>(std::ranges::count_if(connections, [](const auto& entry) {
            return entry.second.stage != Connection::Stage::Finished;
        }));
    }

    /// Ends the connection that has been reading longest, if any is.
    bool MakeWay() {
        for (auto& [number, connection] : connections) {
            if (connection.stage == Connection::Stage::Reading) {
                connection.stage = Connection::Stage::Finished;
                return true;
            }
        }
        return false;
    }

    void Progress(Connection& connection) {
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

    void Receive(Connection& connection) {
        received.resize(receivedAtOnce);
        const ssize_t count = recv(connection.socket, received.data(), received.size(), 0);
        if (count <= 0) {
            if (count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                connection.stage = Connection::Stage::Finished;
            }
            return;
        }
        const RequestReader::Progress progress =
            connection.reader.Take(std::string_view(received.data(), static_cast<size_t>(count)));
        if (!Hold(connection, connection.reader.HeldBytes())) {
            Renew(connection.reader);
            Hold(connection, 0);
            Reply(connection, Refuse(503, "The server is busy; try again shortly"));
            return;
        }
        if (connection.reader.TakeContinueRequest()) {
            constexpr std::string_view welcome = "HTTP/1.1 100 Continue\r\n\r\n";
            send(connection.socket, welcome.data(), welcome.size(), MSG_NOSIGNAL);
        }
        if (progress == RequestReader::Progress::Refused) {
            const RequestReader& reader = connection.reader;
            Log(reader.request, reader.refusalStatus);
            Reply(connection, Refuse(reader.refusalStatus, reader.refusalMessage));
        } else if (progress == RequestReader::Progress::Read) {
            Queue(connection);
        }
    }

    void Queue(Connection& connection) {
        WireRequest& request = connection.reader.request;
        std::string rest;
        const Route* route = Route::Find(request.method, request.path, rest);
        const bool slow = route && route->pace != Route::Pace::Quick;
        const bool owned = route && route->pace == Route::Pace::Owned;
        const std::string lane = owned  ? SlowLanes::LaneOfToken(request)
                                 : slow ? SlowLanes::LaneOf(request)
                                        : "";
        bool queued = true;
        // Moved, not copied: a copy of a large body waiting in a lane would be memory the budget never saw.
        // What it holds stays counted in the connection's share until its reply is sent.
        WireRequest named;
        named.method = request.method;
        named.path = request.path;
        {
            const std::scoped_lock lock(queues);
            Job job{connection.number, std::move(request), Now()};
            if (slow) {
                queued = slowLanes.Add(route->path, lane, std::move(job));
            } else {
                jobs.push_back(std::move(job));
            }
        }
        if (!queued) {
            Log(named, 503);
            Renew(connection.reader);
            Reply(connection, Refuse(503, "The server is busy; try again shortly"));
            return;
        }
        connection.stage = Connection::Stage::Answering;
        jobsWaiting.notify_one();
    }

    /// Whether the budget that requests share takes what this one now holds. When it is full, whoever holds
    /// more than this one makes way, the largest first, so that a stranger's large bodies sent almost whole,
    /// or large replies read slowly, never keep out a smaller request such as the player's cloud save.
    bool Hold(Connection& connection, size_t heldBytes) {
        const size_t shared = heldBytes > smallRequestBytes ? heldBytes - smallRequestBytes : 0;
        freedBytes += connection.sharedBytes > shared ? connection.sharedBytes - shared : 0;
        sharedBytes = sharedBytes - connection.sharedBytes + shared;
        connection.sharedBytes = shared;
        while (sharedBytes > sharedBodyBytes) {
            Connection* larger = LargestHolderBeyond(connection);
            if (!larger) {
                return false;
            }
            MakeWayInBudget(*larger);
        }
        return true;
    }

    /// Of those whose share can be taken back, the one that holds most, if it holds more than this one.
    Connection* LargestHolderBeyond(const Connection& connection) {
        Connection* largest = nullptr;
        for (auto& [number, other] : connections) {
            const bool takenBack =
                other.stage == Connection::Stage::Reading || other.stage == Connection::Stage::Replying;
            const size_t most = largest ? largest->sharedBytes : connection.sharedBytes;
            if (&other != &connection && takenBack && other.sharedBytes > most) {
                largest = &other;
            }
        }
        return largest;
    }

    void MakeWayInBudget(Connection& connection) {
        const bool reading = connection.stage == Connection::Stage::Reading;
        if (reading) {
            Log(connection.reader.request, 503);
        }
        Renew(connection.reader);
        connection.reply = std::string();
        Hold(connection, 0);
        if (reading) {
            Reply(connection, Refuse(503, "The server is busy; try again shortly"));
        } else {
            connection.stage = Connection::Stage::Finished;
        }
    }

    void Reply(Connection& connection, const ServerReply& reply) { Reply(connection, WireOf(reply)); }

    void Reply(Connection& connection, std::string wire) {
        connection.reply = std::move(wire);
        connection.sent = 0;
        connection.stage = Connection::Stage::Replying;
        connection.deadline = Now() + replyPatience;
        Send(connection);
    }

    void Send(Connection& connection) {
        const std::string_view rest = std::string_view(connection.reply).substr(connection.sent);
        const ssize_t count = send(connection.socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (count < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                connection.stage = Connection::Stage::Finished;
            }
            return;
        }
        connection.sent += static_cast<size_t>(count);
        if (connection.sent == connection.reply.size()) {
            connection.reply = std::string();
            Hold(connection, 0);
            shutdown(connection.socket, SHUT_WR);
            connection.stage = Connection::Stage::Draining;
            connection.deadline = Now() + drainPatience;
        }
    }

    void Drain(Connection& connection) {
        received.resize(receivedAtOnce);
        const ssize_t count = recv(connection.socket, received.data(), received.size(), 0);
        connection.drained += count > 0 ? static_cast<size_t>(count) : 0;
        const bool again = count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
        if ((count <= 0 && !again) || connection.drained > mostDrainedBytes) {
            connection.stage = Connection::Stage::Finished;
        }
    }

    void EndLateOnes() {
        const Moment now = Now();
        for (auto& [number, connection] : connections) {
            if (connection.stage == Connection::Stage::Answering || now < connection.deadline) {
                continue;
            }
            if (connection.stage == Connection::Stage::Reading) {
                Renew(connection.reader);
                Hold(connection, 0);
                Reply(connection, Refuse(408, "The request took too long"));
            } else {
                connection.stage = Connection::Stage::Finished;
            }
        }
    }

    void ForgetFinished() {
        for (auto entry = connections.begin(); entry != connections.end();) {
            if (entry->second.stage == Connection::Stage::Finished) {
                Hold(entry->second, 0);
                entry = connections.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    /// Until the next answer is due, if that comes before the next look at the deadlines.
    int PollMilliseconds() const {
        Moment wakeAt = Now() + std::chrono::milliseconds(pollMilliseconds);
        for (const Answer& answer : delayed) {
            wakeAt = std::min(wakeAt, answer.due);
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(wakeAt - Now()).count();
        return static_cast<int>(std::max<int64_t>(left, 0));
    }

    void TakeAnswers() {
        uint64_t count = 0;
        [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
        const std::scoped_lock lock(queues);
        std::ranges::move(answers, std::back_inserter(delayed));
        answers.clear();
    }

    /// An answer waits here, its connection untouched, until it is due.
    void SendDueAnswers() {
        const Moment now = Now();
        for (auto answer = delayed.begin(); answer != delayed.end();) {
            if (answer->due > now) {
                ++answer;
                continue;
            }
            const auto found = connections.find(answer->connection);
            if (found != connections.end()) {
                Deliver(found->second, std::move(answer->wire));
            }
            answer = delayed.erase(answer);
        }
    }

    void Deliver(Connection& connection, std::string wire) {
        Renew(connection.reader);
        if (!Hold(connection, wire.size())) {
            Hold(connection, 0);
            wire = WireOf(Refuse(503, "The server is busy; try again shortly"));
        }
        Reply(connection, std::move(wire));
    }

    static Moment Now() { return std::chrono::steady_clock::now(); }

    // The answering thread.

    void AnswerRequests() {
        std::unique_lock lock(queues);
        while (true) {
            jobsWaiting.wait(lock, [this] { return stopping || !jobs.empty() || !slowLanes.IsEmpty(); });
            if (stopping) {
                return;
            }
            Job job = NextJob();
            lock.unlock();
            const Moment began = Now();
            ServerReply reply = AnswerOf(job.request);
            Log(job.request, reply.status);
            std::string wire = WireOf(reply);
            reply.body = std::string();
            const auto took = Now() - began;
            lock.lock();
            slowLanes.Answered(job, reply.status, took);
            Spent(job, took);
            // Some answers must take as long whatever they found, so that their time tells nothing.
            answers.push_back({job.connection, std::move(wire), job.read + reply.sentAfter});
            Wake();
        }
    }

    /// A quick one and a slow one in turn while both wait, and among the slow the next lane's after the last
    /// one taken. Two clients can keep the quick queue from ever running dry, so quick ones first and always
    /// would hold every password's check back for as long as they went on. After a slow one, quick ones go on
    /// for as long as it took: two hundred clients asking anything quick, each answered in a moment, beside
    /// a few who read a large record, had had one quick answer between reads of a tenth of a second, and
    /// held the news, a guest and a token some twenty seconds behind theirs. The queues must be locked.
    Job NextJob() {
        const bool quickGoesOn = !quickTakenLast || quickSpent < slowTook;
        const bool quickTurn = slowLanes.IsEmpty() || (!jobs.empty() && quickGoesOn);
        quickTakenLast = quickTurn;
        if (!quickTurn) {
            return slowLanes.Next(
                [this](const std::string& lane) { return SlowLanes::IsKnown(Records(), lane); },
                [this](const std::string& token) { return OwnerOf(token); });
        }
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    /// Counts how long the quick ones took since the last slow one, and how long that took.
    void Spent(const Job& job, Moment::duration took) {
        if (job.route.empty()) {
            quickSpent += took;
            return;
        }
        slowTook = took;
        quickSpent = {};
    }

    void Log(const WireRequest& request, int status) {
        if (accessLog) {
            const std::scoped_lock lock(logging);
            const std::string method = request.method.empty() ? "-" : request.method;
            const std::string path = request.path.empty() ? "-" : request.path;
            accessLog(fmt::format("{} {} {}", method, path, status));
        }
    }

    ServerReply AnswerOf(WireRequest& request) {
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
    ServerReply Dispatch(WireRequest& received) {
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
                              UnixSeconds(),
                              dataFolder,
                              Records()};
        return route->Answer(request);
    }

    /// Whose the token of an owned route's request is; empty when it names nobody. A fault of the records
    /// is told when the request is answered; until then it waits with the tokens that name nobody.
    std::string OwnerOf(const std::string& authorization) {
        constexpr std::string_view scheme = "Bearer ";
        if (!authorization.starts_with(scheme)) {
            return "";
        }
        try {
            return Tokens::OwnerOf(Records(), authorization.substr(scheme.size()), UnixSeconds());
        } catch (const std::exception&) {
            return "";
        }
    }

    /// Opened here, on the answering thread, so that the game's thread never waits for the disk.
    Database& Records() {
        if (!database) {
            database.emplace(dataFolder / databaseName);
        }
        return *database;
    }

    const std::filesystem::path dataFolder;
    const AccessLog accessLog;
    // Both threads log.
    std::mutex logging;
    int listening = -1;
    int wake = -1;
    // Only the sending thread touches these.
    std::map<uint64_t, Connection> connections;
    uint64_t connectionCount = 0;
    size_t sharedBytes = 0;
    size_t freedBytes = 0;
    Moment nextTrim;
    std::string received;
    std::vector<Answer> delayed;
    // Only the answering thread touches this.
    std::optional<Database> database;
    // Between the two.
    std::mutex queues;
    std::condition_variable jobsWaiting;
    std::deque<Job> jobs;
    // Those of the routes that take long.
    SlowLanes slowLanes;
    bool quickTakenLast = false;
    Moment::duration quickSpent{};
    Moment::duration slowTook{};
    std::deque<Answer> answers;
    bool stopping = false;
    std::thread answering;
    std::thread sending;
};

LocalServer::LocalServer(std::filesystem::path dataFolder, int port, AccessLog accessLog)
    : listener(std::make_unique<Listener>(std::move(dataFolder), port, std::move(accessLog))) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::Origin() const {
    return listener->origin;
}

} // namespace services
