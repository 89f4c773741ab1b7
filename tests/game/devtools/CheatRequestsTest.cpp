#include <gtest/gtest.h>

#include <map>

#include "engine/base/Global.hpp"
#include "engine/base/Text.hpp"
#include "engine/device/Preferences.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"
#include "services/Hosts.hpp"
#include "services/server/Route.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

// What reached the testers' service, by the request's path after its root.
Global<std::map<std::string, int>> received;

services::ServerReply Count(services::ServerRequest& request) {
    const std::string path = request.rest.substr(request.rest.find("/game/"));
    ++(*received)[path.starts_with("/game/snapshots/") ? "/game/snapshots/N" : path];
    return services::ServerReply("text/plain", R"({"success": 1, "message": "done"})");
}

const services::Route posted("POST", "/counted/*", Count);
const services::Route asked("GET", "/counted/*", Count);

/// A call of one of the testers' cheats that ask the service for something.
std::string Call(const std::string& method, const std::string& value) {
    return fmt::format(R"({{"classGUID": "9D99A232-12D2-4E5C-B411-698E98A24CE7", "methodGUID": "{}",
        "parameters": [{{"type": "System.String", "value": "{}"}}]}})",
                       method, value);
}

const std::string subscribe = "BBA2DE0D-49D3-41B4-8624-6407988B71D5";
const std::string verify = "FAAC838E-BC28-468F-9750-78F4275EDF6B";
const std::string download = "E0CDC787-6BB0-4C13-9543-D3C2858D0830";

/// A cheat of these calls, as news or a code's answer brings it.
std::string Cheat(const std::vector<std::string>& calls) {
    return R"({"Variables": [], "Methods": [)" + engine::Join(calls, ",") + "]}";
}

class CheatRequests : public testing::Test {
protected:
    void SetUp() override {
        Node::Create("Http")->AddComponent<HttpRequestCore>();
        support::Build(R"({ "FirebaseManager": {} })");
        SnapShotDB::Open();
        engine::Preferences::SetString("ServerHost", services::Hosts::Url("cheats", "/counted"));
        listener = Node::Create("Listener");
        CheatsManager::OnResultNotifyCheatSystem->Add(
            listener, [this](const std::string& text) { messages.push_back(text); });
    }

    /// One cheat a frame, as the news hands them on.
    static void Push(const std::vector<std::string>& cheats) {
        for (const std::string& cheat : cheats) {
            CheatsManager::RedeemJSONCheats(cheat, "pushed");
            support::RunFrames(1);
        }
        support::RunFrames(30);
    }

    long Told(std::string_view words) const {
        return std::ranges::count_if(
            messages, [words](const std::string& each) { return each.find(words) != std::string::npos; });
    }

    Ref<Node> listener;
    std::vector<std::string> messages;
};

// A hundred pushed cheats of sixteen registrations or verifications each had sent thousands of each, every
// one with the device's id and the registrations with an address and the push token.
TEST_F(CheatRequests, ManyCheatsTogetherMakeOneCallOfAKindAtATimeAndTheSameOneNotAgainForAWhile) {
    std::vector<std::string> cheats;
    for (int message = 0; message < 100; ++message) {
        std::vector<std::string> calls;
        for (int call = 0; call < 16; ++call) {
            calls.push_back(message % 2 == 0 ? Call(subscribe, "tester@example.com")
                                             : Call(verify, fmt::format("{:06}", message * 16 + call)));
        }
        cheats.push_back(Cheat(calls));
    }
    Push(cheats);
    EXPECT_EQ((*received)["/game/devices"], 1) << "the same registration again and again";
    EXPECT_GE((*received)["/game/verifyDevice"], 1);
    EXPECT_LE((*received)["/game/verifyDevice"], 3) << "one a second, none while one is on its way";
    EXPECT_EQ(Told("of its calls to the testers' service are not made"), 100) << "once a cheat, not a call";

    // What one cheat asks of several kinds still goes whole, and a tester's own taps are not judged.
    support::RunSeconds(31);
    received->clear();
    messages.clear();
    Push({Cheat({Call(subscribe, "tester@example.com"), Call(verify, "123456"), Call(download, "654321")})});
    CheatsManager::VerifyMe("123456");
    CheatsManager::VerifyMe("123456");
    support::RunFrames(30);
    EXPECT_EQ((*received)["/game/devices"], 1) << "the same call once its while has passed";
    EXPECT_EQ((*received)["/game/verifyDevice"], 3);
    EXPECT_EQ((*received)["/game/snapshots/N"], 1);
    EXPECT_EQ(Told("of its calls to the testers' service are not made"), 0);
}

} // namespace
} // namespace trovelle
