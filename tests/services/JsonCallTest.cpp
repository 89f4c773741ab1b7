/*
 * Checks which answers a JSON call refuses, and what the caller and the log are told. A route of
 * the test's own replies with whatever text a shared variable holds. Answered sets that text, runs
 * the call as a task on a node, and steps frames until the reply arrives. Each test must first
 * point the ServerHost preference at the route.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/Log.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Node.hpp"
#include "services/Hosts.hpp"
#include "services/JsonCall.hpp"
#include "services/server/Route.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

using engine::Json;

/// What the test's host answers next, whatever was asked.
std::string answer;

const services::Route anything("POST", "/answering/*", [](services::ServerRequest&) {
    return services::ServerReply("application/json", answer);
});

// The reply is written through the pointer only after the wait, so its target must outlive the
// task.
engine::Task<> Call(services::JsonReply* reply, size_t mostBytes) {
    *reply = co_await services::JsonCall("users", "/users/graphql", Json::Object(), {}, mostBytes);
}

/// The reply to a call that the host answers with the text, and the warnings logged meanwhile.
std::pair<services::JsonReply, std::vector<std::string>> Answered(
    std::string text, size_t mostBytes = engine::HttpRequest::mostAnswerBytes) {
    answer = std::move(text);
    std::vector<std::string> warnings;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    services::JsonReply reply;
    // No reply has arrived while the status is -1; the call replaces the whole struct when it
    // ends.
    reply.status = -1;
    const auto owner = engine::Node::Create("Caller");
    owner->Spawn(Call(&reply, mostBytes));
    // Frames advance the virtual clock only, so the sleep gives the call real time. After 20,000
    // rounds, at least 4 seconds, the loop gives up and the status stays -1.
    for (int frame = 0; frame < 20'000 && reply.status == -1; ++frame) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        support::RunFrames();
    }
    // The sink refers to the local list of warnings, so it has to be removed before this returns.
    engine::Log::SetSink({});
    return {reply, warnings};
}

std::string Repeated(std::string_view part, int times) {
    std::string text;
    text.reserve(part.size() * times);
    for (int index = 0; index < times; ++index) {
        text += part;
    }
    return text;
}

TEST(JsonCall, AnAnswerOfCountlessValuesIsRefusedAsItIsRead) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("test", "/answering"));
    std::string members = Repeated(R"("k":0,)", 1);
    for (int index = 0; index < 200'000; ++index) {
        members += fmt::format(R"("k{}":0,)", index);
    }
    // Too many values, too many distinct member names, and too deep a nesting. The longest text is
    // about 8 MB, less than the 20 MB accepted below, so length is not what gets them refused.
    const std::pair<std::string, std::string> refused[] = {
        {"[" + Repeated("0,", 4'000'000) + "0]", "holds too many values"},
        {"{" + members + R"("end":0})", "holds an object of too many members"},
        {Repeated("[", 100) + Repeated("]", 100), "nested too deeply"},
    };
    for (const auto& [text, why] : refused) {
        const auto [reply, warnings] = Answered(text);
        // The caller sees the same error in all three cases; the particular reason goes to the
        // log, in a single warning.
        EXPECT_EQ(reply.error, "The reply cannot be read") << why;
        ASSERT_EQ(warnings.size(), 1u) << why;
        EXPECT_TRUE(warnings[0].starts_with("The answer of ") &&
                    warnings[0].ends_with("/graphql is refused: " + why))
            << warnings[0];
    }
    // A large text is what a cloud save is, and it is taken.
    const auto [reply, warnings] = Answered(Json::Object({{"payload", std::string(20 << 20, 'x')}}).Dump());
    EXPECT_TRUE(reply.Succeeded());
    EXPECT_EQ(reply.Text("payload").size(), size_t{20 << 20});
    EXPECT_TRUE(warnings.empty());
}

// Its call says how long an honest answer may be; a longer one is a failure that says why, with nothing read.
TEST(JsonCall, AnAnswerLongerThanItsCallTakesIsRefusedWithWhy) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("test", "/answering"));
    // 300 KB of text is over the first limit of 256 KB and under the second of 512 KB, so the same
    // answer is refused and then taken.
    const std::string text = Json::Object({{"session", std::string(300 << 10, 's')}}).Dump();
    const auto [reply, warnings] = Answered(text, 256 << 10);
    EXPECT_EQ(reply.error, "The answer is larger than 256 KB");
    EXPECT_EQ(reply.body, Json::Object());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].ends_with("/graphql is refused: The answer is larger than 256 KB"))
        << warnings[0];
    EXPECT_TRUE(Answered(text, 512 << 10).first.Succeeded());
}

} // namespace
} // namespace trovelle
