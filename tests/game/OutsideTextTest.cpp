#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/device/Preferences.hpp"
#include "engine/scene/Node.hpp"
#include "game/accounts/cloud/CloudData.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/http/RewardResponse.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/replay/ReadReplayInputs.hpp"
#include "services/Hosts.hpp"
#include "services/JsonCall.hpp"
#include "services/accounts/Auth.hpp"
#include "services/accounts/GameServices.hpp"
#include "services/devices/DeviceService.hpp"
#include "services/server/Route.hpp"
#include "support/Frames.hpp"
#include "support/Mutations.hpp"

// Each reader of what comes from outside the game is given damaged copies of a text it reads well. It may
// refuse one, but never with a fault, a crash or a hang, and a refused text changes nothing.
namespace trovelle {
namespace {

using engine::Json;

/// A small save with a number, a date and a record in it, and its list as written.
std::string SampleSave() {
    SaveManager::SetPersistentVariable("User:PlayerLevel", 4);
    SaveManager::Serialize();
    return SaveManager::MakeBackup();
}

TEST(OutsideText, ADamagedSaveListIsRefusedWholeOrReadWithoutFault) {
    support::Mutations mutations(1);
    const std::string sample = SampleSave();
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        const std::string before = SaveManager::MakeBackup();
        bool restored = false;
        ASSERT_NO_THROW(restored = SaveManager::RestoreBackup(text));
        if (!restored) {
            ASSERT_EQ(SaveManager::MakeBackup(), before);
        }
        engine::Preferences::SetString("CollectionN", text);
        ASSERT_NO_THROW(SaveManager::RestartCollection());
        support::RunFrames();
    }
}

TEST(OutsideText, ADamagedCloudPayloadIsRefusedOrTakenWithoutFault) {
    support::Mutations mutations(2);
    SampleSave();
    CloudData uploaded;
    CloudAvatarData avatar;
    uploaded.UploadLocalDataToCloud("uid");
    const std::string sample = CloudDictionary::ToJson(std::array<IDataCloud*, 2>{&uploaded, &avatar});
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        CloudData data;
        CloudAvatarData downloaded;
        try {
            CloudDictionary::FromJson(text, std::array<IDataCloud*, 2>{&data, &downloaded});
        } catch (const engine::JsonError&) {
            continue;
        }
        ASSERT_NO_THROW(data.CompareSaves());
        const std::string before = SaveManager::MakeBackup();
        bool restored = false;
        ASSERT_NO_THROW(restored = SaveManager::RestoreBackup(data.saveManagerData));
        if (!restored) {
            ASSERT_EQ(SaveManager::MakeBackup(), before);
        }
    }
}

/// The errors that the game logs while it is alive.
class LoggedErrors {
public:
    LoggedErrors() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) {
                lines.emplace_back(line);
            }
        });
    }
    ~LoggedErrors() { engine::Log::SetSink({}); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

private:
    std::vector<std::string> lines;
};

const PersistentVariable<int> level("User:PlayerLevel");

/// The variables that a cheat sets, or none when it is no object with such a list.
std::optional<Json> VariablesOf(const std::string& cheat) {
    const auto json = Json::TryParse(cheat);
    const Json* variables = json && json->IsObject() ? json->Find("Variables") : nullptr;
    return variables ? std::optional(*variables) : std::nullopt;
}

TEST(OutsideText, ADamagedCheatIsRefusedWithAMessageOrApplied) {
    support::Build(R"({"CheatsManager": {"buttonTemplate": "devtools/menu/QaButton"}})");
    support::Mutations mutations(3);
    constexpr int levelBefore = 4;
    const std::string sample = fmt::format(
        R"({{"Variables": [{{"idVariable": "{}", "operation": 2, "value": "3"}}],
            "Methods": [{{"classGUID": "aa", "methodGUID": "bb", "parameters": [{{"type": "System.Int32", "value": "1"}},
            {{"type": "System.DateTime", "value": "2024-5-3 7:5:9.12"}}]}}]}})",
        level.Body()->StringIdVariable());
    level.SetValue(levelBefore);
    CheatsManager::RedeemJSONCheats(sample, "");
    const int levelAfter = level.Value();
    ASSERT_NE(levelAfter, levelBefore);
    LoggedErrors errors;
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        level.SetValue(levelBefore);
        const int uses = CheatsManager::GetCheatUses("fuzz");
        errors.Take();
        ASSERT_NO_THROW(CheatsManager::RedeemJSONCheats(text, "fuzz"));
        const std::vector<std::string> logged = errors.Take();
        const bool refused = std::ranges::any_of(logged, [](const std::string& line) {
            return line.find("in the cheat fuzz") != std::string::npos ||
                   line.find("The cheat fuzz cannot be applied") != std::string::npos;
        });
        // A cheat that was taken counts once; one that was refused says so, and does not count.
        ASSERT_EQ(CheatsManager::GetCheatUses("fuzz"), refused ? uses : uses + 1);
        if (!refused && VariablesOf(text) == VariablesOf(sample)) {
            ASSERT_EQ(level.Value(), levelAfter);
        }
        support::RunFrames();
    }
}

TEST(OutsideText, ADamagedMacroPlaysWhatItCanAndEnds) {
    support::Build(R"({"ReadReplayInputs": {}, "WriteReplayInputs": {}, "Camera": {}, "PanZoom": {}})");
    support::Mutations mutations(4);
    const std::string sample =
        "Resolution 1280 x 720 @ 60Hz\nTap 10 20\nWhile 2\nSwipe 1 2 300 400\nWait 0,1\n"
        "End\nPinch 1 2 3 4 5 6 7 8\nField Hello\\nthere\nWhile 1\nTap 5 5\nEnd\n";
    const auto reader = ReadReplayInputs::Instance();
    int started = 0;
    int ended = 0;
    const auto counter = engine::Node::Create("Counter");
    ReadReplayInputs::OnReading->Add(counter.Get(), [&](bool reading) { ++(reading ? started : ended); });
    // The sound macro plays to its end within its drags and waits, some five seconds.
    constexpr double sampleSeconds = 10;
    reader->StartReadingFile(sample);
    ASSERT_TRUE(reader->IsReading());
    support::RunSeconds(sampleSeconds);
    ASSERT_FALSE(reader->IsReading());
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        ASSERT_NO_THROW(reader->StartReadingFile(text));
        support::RunSeconds(0.5);
        // One that waits for long, or repeats a block many times, still ends when it is stopped.
        reader->StopReadingFile();
        support::RunFrames();
        ASSERT_FALSE(reader->IsReading());
        ASSERT_EQ(started, ended);
    }
}

TEST(OutsideText, ADamagedRewardReplyIsRefusedOrRead) {
    support::Mutations mutations(5);
    const std::string sample = R"({"success": 1, "reply": "ok", "message": "Enjoy", "game": "trovelle",
        "bundles": [{"reply": "r", "quantity": 5, "reward_type": "currency", "reward_name": "coins"}]})";
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        ASSERT_NO_THROW(RewardResponseParser::ParseData(text));
    }
}

/// Each reply of the local server, damaged on the way, with now and then a failing status.
std::atomic<unsigned> replySeed = 0;

services::ServerReply Damaged(services::ServerRequest& request, const std::string& method) {
    std::string rest;
    const services::Route* route = services::Route::Find(method, "/" + request.rest, rest);
    services::ServerReply reply(Json::Object());
    try {
        if (route) {
            services::ServerRequest inner = request;
            inner.rest = rest;
            reply = route->handler(inner);
        }
    } catch (const services::Refusal& refusal) {
        reply = services::ServerReply(
            Json::Object({{"errors", Json::Array({Json::Object({{"message", refusal.what()}})})}}),
            refusal.status);
    }
    support::Mutations mutations(replySeed++);
    constexpr int statuses[] = {200, 200, 200, 200, 400, 401, 404, 500};
    services::ServerReply damaged("application/json", mutations.Of(reply.body));
    damaged.status = statuses[replySeed % std::size(statuses)];
    return damaged;
}

const services::Route damagedPost("POST", "/damaged/*",
                                  [](services::ServerRequest& request) { return Damaged(request, "POST"); });
const services::Route damagedGet("GET", "/damaged/*",
                                 [](services::ServerRequest& request) { return Damaged(request, "GET"); });

engine::Task<> CallEveryService(bool* done) {
    co_await services::Auth::SignInAnonymously();
    co_await services::Auth::FetchIdToken(true);
    co_await services::Auth::Link({.providerId = "password", .secret = "a-secret", .email = "a@b.c"});
    co_await services::GameServices::Authenticate(false);
    co_await services::GameServices::WriteSavedGame("slot", "data", "a slot");
    co_await services::GameServices::ReadSavedGame("slot");
    co_await services::DeviceService::FetchNews();
    co_await services::JsonCall("users", "/users/graphql", Json::Object({{"query", "{ me { id } }"}}));
    co_await services::Auth::SignOut();
    *done = true;
}

TEST(OutsideText, DamagedServerRepliesFailCallsWithoutFault) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("test", "/damaged"));
    const auto owner = engine::Node::Create("Caller");
    constexpr int frameLimit = 5000;
    for (int round = 0; round < support::FuzzRounds(60); ++round) {
        replySeed = static_cast<unsigned>(round * 100);
        bool done = false;
        owner->Spawn(CallEveryService(&done));
        for (int frame = 0; frame < frameLimit && !done; ++frame) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            support::RunFrames();
        }
        ASSERT_TRUE(done) << "round " << round << " never ended";
    }
}

} // namespace
} // namespace trovelle
