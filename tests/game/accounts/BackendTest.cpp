/*
 * Exercises four parts of the game's online side: HTTP requests, the reading of reward replies,
 * analytics with remote settings, and the rule for server addresses. The request tests talk to
 * routes registered at namespace scope under the "test" host; replies reach the fixture's list
 * only as frames are run. The analytics tests depend on order, since what is sent before the scene
 * is built has to wait for it. Preferences set beforehand, such as the age or the host, steer what
 * the code under test then does.
 */
#include <gmock/gmock.h>

#include <future>

#include "engine/device/Preferences.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/accounts/http/RewardResponse.hpp"
#include "game/core/save/SaveManager.hpp"
#include "services/Hosts.hpp"
#include "services/server/Route.hpp"
#include "support/Analytics.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

namespace AnalyticsLog = services::AnalyticsLog;
namespace Preferences = engine::Preferences;
using engine::HttpResponse;
using engine::Json;
using services::Route;
using services::ServerRequest;

// Answers with the wildcard part of the path, the field and the number of fields. The count
// exposes bad escaping: "1&b=2" sent raw would arrive as two fields and give "1 of 2" in place of
// "1&b=2 of 1".
Json Echo(ServerRequest& request) {
    return fmt::format("{} {} of {}", request.rest, request.Field("a"), request.fields.size());
}

// Shared by the slow route and its test. A promise gives out its future once, so each use of the
// route needs a fresh one.
std::promise<void> mayAnswer;

const Route get("GET", "/test/echo/*", Echo);
const Route patch("PATCH", "/test/echo/*", Echo);
// The wait ends as soon as the test sets the promise. After ten seconds it answers false, so a
// test that never sets it fails instead of hanging.
const Route slow("GET", "/test/slow", [](ServerRequest&) {
    return Json(mayAnswer.get_future().wait_for(std::chrono::seconds(10)) == std::future_status::ready);
});

class Requests : public testing::Test {
protected:
    static std::string Url(std::string_view path) { return services::Hosts::Url("test", path); }

    const Ref<HttpRequestCore> core = Node::Create("Core")->AddComponent<HttpRequestCore>();
    std::vector<std::string> answers;
    // Built from core, so it has to be declared after it. It keeps the raw body, which is why a
    // JSON text is expected with its quotes.
    const HttpRequestCore::Done note{core,
                                     [this](const HttpResponse& reply) { answers.push_back(reply.body); }};
};

TEST_F(Requests, ValuesArriveAsTheyWere) {
    const engine::HttpFields fields = {{"a", "1&b=2"}};
    core->HTTPGET(Url("/test/echo/query"), fields, note);
    core->HTTPPATCH(Url("/test/echo/form"), fields, note);
    // The same value goes through the other PATCH overload, which must deliver it just as the form
    // does.
    core->HTTPPATCH(Url("/test/echo/parts"), HttpRequestCore::Sections{{"a", "1&b=2"}}, note);
    // Without fields the route cannot find "a", and the error's text still reaches the callback as
    // a body.
    core->HTTPGET(Url("/test/echo/bare"), note);
    support::RunFrames(2);
    EXPECT_THAT(answers,
                testing::ElementsAre(R"("query 1&b=2 of 1")", R"("form 1&b=2 of 1")", R"("parts 1&b=2 of 1")",
                                     testing::HasSubstr("The field a is missing")));
}

TEST_F(Requests, FramesGoOnWhileTheServerIsSlow) {
    engine::Clock::UseSystem();
    // Replaces any promise already used, as a second set_value or get_future on the same one would
    // throw.
    mayAnswer = {};
    core->HTTPGET(Url("/test/slow"), note);
    // Each round sleeps for at least a millisecond, so the bound allows ten seconds or more; the
    // first answer ends the loop early.
    for (int frame = 0; frame < 10000 && answers.empty(); ++frame) {
        // The server is released from inside the frame loop. If a step blocked until the reply
        // came, this line would not be reached in time and the route would answer "false".
        if (frame == 30) {
            mayAnswer.set_value();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine::Runtime::Step();
    }
    EXPECT_THAT(answers, testing::ElementsAre("true"));
}

TEST(RewardResponseParser, TakesAReplyThatGrantsNothing) {
    // Bundles that are absent and bundles that are null both read as an empty list.
    for (const char* text : {R"({"success": 1})", R"({"success": 1, "bundles": null, "message": null})"}) {
        const auto reply = RewardResponseParser::ParseData(text);
        ASSERT_TRUE(reply) << text;
        EXPECT_TRUE(reply->success == 1 && reply->bundles.empty());
    }
    EXPECT_FALSE(RewardResponseParser::ParseData("<html>"));
}

TEST(RewardResponseParser, RefusesAReplyOfCountlessValuesAsItIsRead) {
    std::string zeros = R"({"success": 1, "bundles": [], "padding": [)";
    for (int index = 0; index < 2'000'000; ++index) {
        zeros += "0,";
    }
    // The last zero follows the trailing comma, so the text is valid JSON and only the number of
    // its values can be the reason for refusal.
    zeros += "0]}";
    EXPECT_FALSE(RewardResponseParser::ParseData(zeros));
    // A reply with a large text is a few values, and is read.
    const std::string wordy = R"({"success": 1, "reply": ")" + std::string(8 << 20, 'x') + R"("})";
    EXPECT_TRUE(RewardResponseParser::ParseData(wordy));
}

TEST(RewardResponseParser, ShowsAReplyOfMegabytesAsALine) {
    EXPECT_EQ(RewardResponseParser::ShownReply("Enjoy your tea!"), "Enjoy your tea!");
    const std::string shown = RewardResponseParser::ShownReply(std::string(3 << 20, 'W'));
    // At most 500 bytes of the reply, plus the three that "…" takes in UTF-8.
    EXPECT_LE(shown.size(), 503U);
    EXPECT_TRUE(shown.ends_with("W…"));
    // Cut between characters: an ñ straddling the limit is left out whole, never halved.
    const std::string accents = RewardResponseParser::ShownReply(std::string(499, 'a') + "ñññ");
    // An ñ is two bytes, so after 499 letters the first one would end at byte 501, one past the
    // limit.
    EXPECT_EQ(accents, std::string(499, 'a') + "…");
}

TEST(FirebaseManager, WhatWaitedIsSentOnceWithItsOwnTime) {
    FirebaseManager::SendEvents("Early", {{"Count", 2}});
    FirebaseManager::SetUserProperty("Colour", "rose");
    FirebaseManager::SetUserProperty("Colour", "mint");
    EXPECT_TRUE(AnalyticsLog::Events().empty());

    // Separates the time of the event from the time of sending: "Early" must still carry 10:00:00,
    // while the opening event carries 10:01:00 and a sixtieth of a second.
    engine::Clock::Shift(engine::TimeSpan::FromMinutes(1));
    support::Build(R"({ "FirebaseManager": { "usesMessaging": true, "usesDatabase": true } })");
    support::RunSeconds(20);
    EXPECT_EQ(engine::Join(AnalyticsLog::Events(), "|"),
              "AppStart|OnOpenApp timeStamp=2026-03-02 10:01:00.0166667 Level=0 userID=|"
              "Early timeStamp=2026-03-02 10:00:00.0000000 Level=0 userID= Count=2");
    // Of two values set for one property while waiting, the later one is kept.
    EXPECT_EQ(AnalyticsLog::UserProperties().at("Colour"), "mint");
    EXPECT_FALSE(services::Hosts::IsAwake("devices")) << "nothing has needed the server";
}

TEST(FirebaseManager, WhatWaitedForTheAgeIsNeverSentForAMinor) {
    FirebaseManager::SendEvents("Early");
    // The age is known before the manager is built, so the waiting event is dropped in the frames
    // that follow. Raising the age afterwards neither brings it back nor lets "Late" through.
    Preferences::SetInt("PlayerAge", 15);
    support::Build(R"({ "FirebaseManager": {} })");
    support::RunFrames(2);
    Preferences::SetInt("PlayerAge", 30);
    FirebaseManager::SendEvents("Late");
    EXPECT_TRUE(AnalyticsLog::Events().empty());
}

TEST(FirebaseManager, ReportsTheTutorialsEndOnce) {
    FirebaseAnalyticsManager::InitializeAnalytics();
    // Neither the write of false nor the repeated true may add an event.
    for (const bool finished : {false, true, true}) {
        SaveManager::SetPersistentVariable(FirebaseManager::FinishedTuto(), finished);
    }
    ASSERT_EQ(support::SentEvents().size(), 1u);
    EXPECT_THAT(support::SentEvents()[0].ToString(), testing::MatchesRegex("FTUE .* complete=true .*"));
}

TEST(FirebaseManager, AppliesOnlyTheRemoteSettingsOfANodeOfTextGroups) {
    Preferences::SetString("ServerHost", "http://127.0.0.1:1");
    // One number among the texts rules out the whole node, so even the well-formed
    // "config_test_string" is not applied.
    FirebaseManager::HandleValueChanged(Json::Parse(R"({"Firebase": {"config_test_string": "x", "B": 1}})"));
    // This node holds only texts, yet just the float is taken: the blank bool is passed over, and
    // the host, the age and the other keys cannot be set from here.
    FirebaseManager::HandleValueChanged(Json::Parse(R"({"Firebase": {
        "config_test_bool": " ", "config_test_float": "2.5", "ServerHost": "http://127.0.0.1:2",
        "CEMS": "{\"ñunlockmenu\": 1}", "QA_MENU": "00000000000000000000000000000001", "PlayerAge": "30"}})"));
    EXPECT_THAT(AnalyticsLog::UserProperties(),
                testing::ElementsAre(testing::Pair("config_test_float", "2.5")));
    EXPECT_EQ(Preferences::GetString("ServerHost"), "http://127.0.0.1:1");
    for (const char* key : {"config_test_string", "config_test_bool", "CEMS", "QA_MENU", "PlayerAge"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
}

TEST(Hosts, OneBeyondThisMachineIsReachedOnlyWithHttps) {
    const std::vector<std::pair<std::string, bool>> hosts = {
        {"https://cloud.example.com", true},
        {"HTTPS://cloud.example.com:8443", true},
        {"http://127.0.0.1:8470", true},
        {"http://127.9.0.1", true},
        {"http://localhost:80", true},
        {"http://[::1]:8470", true},
        {"http://cloud.example.com", false},
        {"http://127.0.0.1.example.com:80", false},
        {"http://127.0.0.1@example.com", false},
        {"http://[::1].example.com", false},
        {"ftp://127.0.0.1", false},
        {"127.0.0.1:8470", false},
    };
    for (const auto& [host, used] : hosts) {
        Preferences::SetString("ServerHost", host);
        // A refused host is replaced by port 0 of this machine, and the path is kept.
        EXPECT_EQ(services::Hosts::Url("test", "/path"), used ? host + "/path" : "http://127.0.0.1:0/path")
            << host;
        // The same rule holds for a whole address that a reply gives, whatever host is set.
        Preferences::SetString("ServerHost", "https://cloud.example.com");
        // A refused whole address loses its path and query as well, unlike a path joined to a
        // refused host.
        EXPECT_EQ(services::Hosts::Url("test", host + "/path?key=1"),
                  used ? host + "/path?key=1" : "http://127.0.0.1:0")
            << host;
    }
}

} // namespace
} // namespace trovelle
