#include "services/server/LocalServer.hpp"

#include <httplib.h>

#include "engine/base/Log.hpp"
#include "engine/device/Clock.hpp"
#include "services/server/Route.hpp"

namespace services {
namespace {

using engine::Json;

constexpr const char* loopback = "127.0.0.1";
constexpr size_t largestRequestBytes = 16 << 20;
constexpr size_t workers = 4;
constexpr time_t patienceSeconds = 30;

ServerReply Refuse(int status, const std::string& message) {
    return {Json::Object({{"errors", Json::Array({Json::Object({{"message", message}})})}}), status};
}

std::map<std::string, std::string> FieldsOf(const httplib::Request& request) {
    std::map<std::string, std::string> fields(request.params.begin(), request.params.end());
    for (const auto& [name, section] : request.files) {
        fields.emplace(name, section.content);
    }
    return fields;
}

/// Reads the body here, because the library refuses a form of more than 8 KB, and a save is longer.
std::optional<httplib::Request> WithContent(httplib::Request request, const httplib::ContentReader& read) {
    std::string* target = &request.body;
    const auto append = [&target](const char* data, size_t length) {
        target->append(data, length);
        return true;
    };
    const auto beginSection = [&](const httplib::MultipartFormData& section) {
        target = &request.files.emplace(section.name, section)->second.content;
        return true;
    };
    if (!(request.is_multipart_form_data() ? read(beginSection, append) : read(append))) {
        return std::nullopt;
    }
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
        httplib::detail::parse_query_text(request.body, request.params);
    }
    return request;
}

std::string BearerTokenOf(const httplib::Request& request) {
    constexpr std::string_view scheme = "Bearer ";
    const std::string authorization = request.get_header_value("Authorization");
    return authorization.starts_with(scheme) ? authorization.substr(scheme.size()) : "";
}

int64_t UnixSeconds() {
    return static_cast<int64_t>((engine::Clock::UtcNow() - engine::DateTime::UnixEpoch()).TotalSeconds());
}

} // namespace

class LocalServer::Listener {
public:
    Listener(std::filesystem::path dataFolder, int port, AccessLog accessLog)
        : dataFolder(std::move(dataFolder)), accessLog(std::move(accessLog)) {
        Configure();
        Bind(port);
        thread = std::thread([this] { http.listen_after_bind(); });
        // A stop that came before the listening would be lost.
        while (!http.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Listener() {
        http.stop();
        thread.join();
    }

    std::string origin;

private:
    void Configure() {
        http.new_task_queue = [] { return new httplib::ThreadPool(workers); };
        http.set_payload_max_length(largestRequestBytes);
        http.set_tcp_nodelay(true);
        // One request a connection, so that being patient with a slow client ties up no worker afterwards.
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(patienceSeconds);
        http.set_read_timeout(patienceSeconds);
        http.set_write_timeout(patienceSeconds);
        // The library's own options would let a second server share the port unnoticed.
        http.set_socket_options([](int socket) {
            const int yes = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        const httplib::Server::Handler handler = [this](const auto& request, auto& response) {
            Serve(request, response);
        };
        http.Post(".*", [this](const httplib::Request& head, httplib::Response& response,
                               const httplib::ContentReader& read) {
            if (const auto request = WithContent(head, read)) {
                Serve(*request, response);
            }
        });
        http.Get(".*", handler)
            .Post(".*", handler)
            .Patch(".*", handler)
            .Put(".*", handler)
            .Delete(".*", handler);
    }

    void Bind(int port) {
        const int bound = port == 0                           ? http.bind_to_any_port(loopback)
                          : http.bind_to_port(loopback, port) ? port
                                                              : -1;
        if (bound < 0) {
            throw std::runtime_error(fmt::format("The server cannot listen on port {}", port));
        }
        origin = fmt::format("http://{}:{}", loopback, bound);
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        const auto began = std::chrono::steady_clock::now();
        const ServerReply reply = AnswerAlone(request);
        std::this_thread::sleep_until(began + reply.sentAfter);
        response.status = reply.status;
        response.set_content(reply.body, reply.contentType);
        if (accessLog) {
            const std::string path = request.target.substr(0, request.target.find('?'));
            accessLog(fmt::format("{} {} {}", request.method, path, reply.status));
        }
    }

    ServerReply AnswerAlone(const httplib::Request& request) {
        const std::scoped_lock lock(oneAtATime);
        return Answer(request);
    }

    ServerReply Answer(const httplib::Request& request) {
        try {
            return Dispatch(request);
        } catch (const Refusal& refusal) {
            return Refuse(refusal.status, refusal.what());
        } catch (const engine::JsonError&) {
            // The parser's own message may quote a password.
            return Refuse(400, "The request is malformed");
        } catch (const std::exception& error) {
            engine::Log::Error("The server failed: {}", error.what());
            return Refuse(500, "The server failed");
        }
    }

    ServerReply Dispatch(const httplib::Request& received) {
        std::string rest;
        const Route* route = Route::Find(received.method, received.path, rest);
        if (!route) {
            throw Refusal(404, "There is no such endpoint");
        }
        // Opened here, so that the game's thread never waits for the disk.
        if (!database) {
            database.emplace(dataFolder / databaseName);
        }
        ServerRequest request{rest,   FieldsOf(received), received.body, BearerTokenOf(received),
                              origin, UnixSeconds(),      dataFolder,    *database};
        // Only a lock taken at the start is waited for, should a command be writing from outside.
        database->Run("BEGIN IMMEDIATE");
        try {
            ServerReply reply = route->handler(request);
            database->Run("COMMIT");
            return reply;
        } catch (const Refusal& refusal) {
            database->Run(refusal.keepsWrites ? "COMMIT" : "ROLLBACK");
            throw;
        } catch (...) {
            database->Run("ROLLBACK");
            throw;
        }
    }

    const std::filesystem::path dataFolder;
    const AccessLog accessLog;
    std::mutex oneAtATime;
    std::optional<Database> database;
    httplib::Server http;
    std::thread thread;
};

LocalServer::LocalServer(std::filesystem::path dataFolder, int port, AccessLog accessLog)
    : listener(std::make_unique<Listener>(std::move(dataFolder), port, std::move(accessLog))) {}

LocalServer::~LocalServer() = default;

const std::string& LocalServer::Origin() const {
    return listener->origin;
}

} // namespace services
