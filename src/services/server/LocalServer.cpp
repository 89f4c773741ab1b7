#include "services/server/LocalServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

#include "engine/base/Log.hpp"
#include "services/server/Answerer.hpp"
#include "services/server/Connections.hpp"
#include "services/server/RequestLog.hpp"
#include "services/server/RequestQueues.hpp"

namespace services {
namespace {

constexpr const char* loopback = "127.0.0.1";

} // namespace

/// Reads requests and sends replies on one thread that waits for every socket at once (`Connections`), and
/// answers them one at a time on another (`Answerer`); in between, a request waits for its turn in
/// `RequestQueues`. So no client, however slow, keeps the others waiting.
class LocalServer::Listener {
public:
    Listener(std::filesystem::path dataFolder, int port, AccessLog accessLog)
        : log(std::move(accessLog)),
          listening(Bind(port)),
          wake(OpenWake()),
          queues(wake),
          answerer(std::move(dataFolder), origin, queues, log),
          connections(listening, wake, queues, log) {
        answering = std::thread([this] { answerer.AnswerRequests(); });
        sending = std::thread([this] { connections.Serve(); });
    }

    ~Listener() {
        queues.Stop();
        sending.join();
        answering.join();
        close(wake);
        close(listening);
    }

    std::string origin;

private:
    int Bind(int port) {
        const int bound = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const int yes = 1;
        setsockopt(bound, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        inet_pton(AF_INET, loopback, &address.sin_addr);
        socklen_t length = sizeof address;
        const bool listens = bound >= 0 && port >= 0 && port <= 65535 &&
                             bind(bound, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                             listen(bound, SOMAXCONN) == 0 &&
                             getsockname(bound, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        if (!listens) {
            close(bound);
            throw std::runtime_error(fmt::format("The server cannot listen on port {}", port));
        }
        origin = fmt::format("http://{}:{}", loopback, ntohs(address.sin_port));
        return bound;
    }

    /// Written to by the thread that answers, so that the one that waits for the sockets wakes for an answer.
    int OpenWake() {
        const int opened = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (opened < 0) {
            close(listening);
            throw std::runtime_error("The server cannot wait for its replies");
        }
        return opened;
    }

    RequestLog log;
    int listening = -1;
    int wake = -1;
    RequestQueues queues;
    Answerer answerer;
    Connections connections;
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
