#include <csignal>

#include "engine/base/Log.hpp"
#include "engine/base/Numbers.hpp"
#include "services/devices/DeviceRoutes.hpp"
#include "services/server/Database.hpp"
#include "services/server/LocalServer.hpp"

namespace {

constexpr int usualPort = 8470;
constexpr const char* usage =
    "usage: trovelle-server FOLDER [PORT]\n"
    "       trovelle-server FOLDER push TOKEN_OR_TOPIC JSON\n"
    "       trovelle-server FOLDER node Users/DEVICE_ID JSON";

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    std::fflush(stdout);
}

void Serve(const std::filesystem::path& folder, int port) {
    sigset_t endings;
    sigemptyset(&endings);
    sigaddset(&endings, SIGINT);
    sigaddset(&endings, SIGTERM);
    // Blocked before the server's threads begin, so that they inherit it.
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);

    // Opened once before listening: a folder that cannot hold the records, such as another user's or one
    // that a link of theirs leads to, stops the server at once with the reason, rather than failing every
    // request.
    services::Database(folder / services::LocalServer::databaseName);
    const services::LocalServer server(folder, port, PrintLine);
    PrintLine(server.Origin());
    int received = 0;
    sigwait(&endings, &received);
}

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 4 && (arguments[1] == "push" || arguments[1] == "node")) {
        services::Database database(std::filesystem::path(arguments[0]) /
                                    services::LocalServer::databaseName);
        const auto change = arguments[1] == "push" ? services::SendPush : services::SetDeviceNode;
        change(database, arguments[2], engine::Json::Parse(arguments[3]));
        return;
    }
    const std::optional<int> port = arguments.size() == 2 ? engine::ParseInt(arguments[1]) : usualPort;
    if (arguments.empty() || arguments.size() > 2 || arguments[0].starts_with('-') || !port) {
        throw std::runtime_error(usage);
    }
    Serve(arguments[0], *port);
}

} // namespace

int main(int count, char** arguments) {
    try {
        Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return 1;
    }
}
