#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "apps/driver/Sabotage.hpp"
#include "engine/base/Record.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Node.hpp"
#include "game/accounts/cloud/CloudData.hpp"
#include "game/accounts/cloud/CloudManager.hpp"
#include "game/accounts/http/RewardResponse.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/core/save/UserVariableBase.hpp"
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
// refuse one, but never with a fault, a crash or a hang: a refused text says so and changes nothing, and a
// taken one is applied. The readers are called through the driver's faults, which break them on purpose when
// TROVELLE_SABOTAGE names one, to show that these tests notice.
namespace trovelle {
namespace {

using engine::Json;

/// A small save with a number, a date and a record in it, and its list as written.
std::string SampleSave() {
    SaveManager::SetPersistentVariable("User:PlayerLevel", 4);
    SaveManager::Serialize();
    return SaveManager::MakeBackup();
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

/// What the game holds of each variable that it saves, by its path; "-" for one not saved.
std::map<std::string, std::string> HeldValues() {
    std::map<std::string, std::string> held;
    for (const VariableBase& variable : SaveManager::SaveScritableFile().Variables()) {
        held[variable.FullPath()] = variable.Saved() ? variable.Value() : "-";
    }
    return held;
}

/// The values held now that differ from those held before, as "path: before -> now".
std::vector<std::string> ChangesSince(const std::map<std::string, std::string>& before) {
    std::vector<std::string> changes;
    for (const auto& [path, now] : HeldValues()) {
        const auto was = before.find(path);
        if (was == before.end() || was->second != now) {
            changes.push_back(
                fmt::format("{}: {} -> {}", path, was == before.end() ? "?" : was->second, now));
        }
    }
    return changes;
}

/// Whether the game holds each value that a save list carries, as reading the list keeps it: the last entry
/// of each declared variable.
testing::AssertionResult HoldsTheValuesOf(const std::string& list) {
    std::vector<UserVariableBase> entries;
    try {
        entries = ReadSaveList(list);
    } catch (const engine::JsonError& error) {
        return testing::AssertionFailure() << "it is no save list (" << error.what() << ")";
    }
    for (const UserVariableBase& entry : entries) {
        const VariableBase* variable = VariableKey(entry.idVariable).Find();
        if (!variable || LastEntryOf(entries, entry.idVariable) != &entry) {
            continue;
        }
        const std::string held = variable->Saved() ? variable->Value() : "-";
        if (held != entry.value.value_or("-")) {
            return testing::AssertionFailure()
                   << variable->FullPath() << " holds " << held << ", not " << entry.value.value_or("-");
        }
    }
    return testing::AssertionSuccess();
}

/// A save list is taken whole, with every value it carries in play, or refused with a message and nothing
/// changed: neither the list as written nor a value in play.
void RestoresOrRefusesWithAMessage(const std::string& text, LoggedErrors& errors) {
    const std::string before = SaveManager::MakeBackup();
    const std::map<std::string, std::string> heldBefore = HeldValues();
    errors.Take();
    bool restored = false;
    ASSERT_NO_THROW(restored = driver::Sabotage::RestoreBackup(text));
    const std::vector<std::string> logged = errors.Take();
    if (restored) {
        ASSERT_TRUE(HoldsTheValuesOf(text)) << "a save list was taken, but its values are not in play";
        ASSERT_THAT(logged, testing::IsEmpty()) << "a save list was taken with an error";
        return;
    }
    ASSERT_THAT(logged, testing::Not(testing::IsEmpty())) << "a save list was refused without a word";
    ASSERT_EQ(SaveManager::MakeBackup(), before) << "a refused save list was written";
    ASSERT_THAT(ChangesSince(heldBefore), testing::IsEmpty()) << "a refused save list was played with";
}

TEST(OutsideText, ADamagedSaveListIsRefusedWithAMessageOrTakenWhole) {
    support::Mutations mutations(1);
    const std::string sample = SampleSave();
    LoggedErrors errors;
    // The sound list is taken over other values.
    SaveManager::SetPersistentVariable("User:PlayerLevel", 7);
    ASSERT_NO_FATAL_FAILURE(RestoresOrRefusesWithAMessage(sample, errors));
    ASSERT_EQ(SaveManager::GetPersistentVariable<int>("User:PlayerLevel"), 4)
        << "the sound save list was refused";
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        ASSERT_NO_FATAL_FAILURE(RestoresOrRefusesWithAMessage(text, errors));
        support::RunFrames();
    }
}

TEST(OutsideText, ADamagedStoredSaveListIsSetAsideWithAMessageOrTaken) {
    support::Mutations mutations(6);
    const std::string sample = SampleSave();
    LoggedErrors errors;
    const auto start = [](const std::string& list) {
        engine::Preferences::SetString("CollectionN", list);
        SaveManager::RestartCollection();
        return true;
    };
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        // What a start cannot read of the list it sets aside, with a message; what it reads without a word is
        // the list whole.
        SaveManager::SetPersistentVariable("User:PlayerLevel", 7);
        errors.Take();
        ASSERT_NO_THROW(driver::Sabotage::Read(start, text));
        if (errors.Take().empty()) {
            ASSERT_TRUE(HoldsTheValuesOf(text))
                << "a stored save list was read without a word, but not whole";
        }
        support::RunFrames();
    }
}

/// Whether what a reader read holds each value of the text that it was given which it knows: every text,
/// whole number and truth that is named once, in objects and lists alike.
testing::AssertionResult Carries(const Json& given, const Json& read, const std::string& path = "") {
    if (given.IsObject() && read.IsObject()) {
        for (const Json::Member& member : given.Members()) {
            const Json* known = read.Find(member.key);
            if (known && given.Find(member.key) == &member.value) {
                if (auto carried = Carries(member.value, *known, path + "." + member.key); !carried) {
                    return carried;
                }
            }
        }
        return testing::AssertionSuccess();
    }
    if (given.IsArray() && read.IsArray() && given.Items().size() == read.Items().size()) {
        for (size_t index = 0; index < given.Items().size(); ++index) {
            const std::string at = fmt::format("{}[{}]", path, index);
            if (auto carried = Carries(given.Items()[index], read.Items()[index], at); !carried) {
                return carried;
            }
        }
        return testing::AssertionSuccess();
    }
    const bool whole = given.GetKind() == Json::Kind::Integer;
    const bool comparable = given.IsText() || given.IsBool() || given.IsArray() || given.IsObject() || whole;
    if (!comparable || (whole && read.IsNumber() && read.AsInt64() == given.AsInt64()) || given == read) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << path << " was given " << given.Dump() << ", but reads " << read.Dump();
}

TEST(OutsideText, ADamagedCloudPayloadIsRefusedWithAMessageOrTaken) {
    support::Mutations mutations(2);
    SampleSave();
    CloudData uploaded;
    CloudAvatarData avatar;
    uploaded.UploadLocalDataToCloud("uid");
    const std::string sample = CloudDictionary::ToJson(std::array<IDataCloud*, 2>{&uploaded, &avatar});
    LoggedErrors errors;
    for (int round = 0; round <= support::FuzzRounds(); ++round) {
        // The sound payload first, which must be taken.
        const std::string text = round == 0 ? sample : mutations.Of(sample);
        SCOPED_TRACE(text);
        CloudData data;
        CloudAvatarData downloaded;
        const std::array<IDataCloud*, 2> parts{&data, &downloaded};
        std::string refusal;
        const auto read = [&](const std::string& payload) {
            try {
                CloudDictionary::FromJson(payload, parts);
                return true;
            } catch (const engine::JsonError& error) {
                refusal = error.what();
                return false;
            }
        };
        bool taken = false;
        ASSERT_NO_THROW(taken = driver::Sabotage::Read(read, text));
        if (!taken) {
            ASSERT_NE(round, 0) << "the sound payload was refused: " << refusal;
            // The game logs why, and keeps the copy on this device as it is.
            ASSERT_FALSE(refusal.empty()) << "a cloud payload was refused without a word";
            continue;
        }
        const Json payload = Json::Parse(text);
        for (const IDataCloud* part : parts) {
            const std::vector<Json>& entries = payload["keyValueList"].Items();
            const auto entry = std::ranges::find_if(
                entries, [part](const Json& each) { return each["Key"] == Json(part->Key()); });
            if (entry != entries.end()) {
                ASSERT_TRUE(Carries(Json::Parse((*entry)["Value"].AsText()), Json::Parse(part->Serialize())))
                    << "a cloud payload was taken, but its " << part->Key() << " was not read";
            }
        }
        ASSERT_NO_THROW(data.CompareSaves());
        ASSERT_NO_FATAL_FAILURE(RestoresOrRefusesWithAMessage(data.saveManagerData, errors));
    }
}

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
    // The same changes without a call, of which a refused one must leave nothing: only a failing call keeps
    // what the cheat did before it.
    const std::string changesOnly = fmt::format(
        R"({{"Variables": [{{"idVariable": "{0}", "operation": 2, "value": "3"}},
            {{"idVariable": "{0}", "operation": 4, "value": "1"}}]}})",
        level.Body()->StringIdVariable());
    level.SetValue(levelBefore);
    CheatsManager::RedeemJSONCheats(sample, "");
    const int levelAfter = level.Value();
    ASSERT_NE(levelAfter, levelBefore);
    LoggedErrors errors;
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(round % 2 == 0 ? sample : changesOnly);
        SCOPED_TRACE(text);
        level.SetValue(levelBefore);
        const int uses = CheatsManager::GetCheatUses("fuzz");
        errors.Take();
        ASSERT_NO_THROW(driver::Sabotage::RedeemCheat(text, "fuzz"));
        const std::vector<std::string> logged = errors.Take();
        const bool refused = std::ranges::any_of(logged, [](const std::string& line) {
            return line.find("in the cheat fuzz") != std::string::npos ||
                   line.find("The cheat fuzz cannot be applied") != std::string::npos;
        });
        // A cheat that was taken counts once; one that was refused says so, and does not count.
        ASSERT_EQ(CheatsManager::GetCheatUses("fuzz"), refused ? uses : uses + 1)
            << (refused ? "a refused cheat was counted"
                        : "a cheat was neither counted nor refused with a message");
        if (!refused && VariablesOf(text) == VariablesOf(round % 2 == 0 ? sample : changesOnly)) {
            ASSERT_EQ(level.Value(), levelAfter) << "a cheat was taken, but not applied";
        }
        if (refused && text.find("Methods") == std::string::npos) {
            ASSERT_EQ(level.Value(), levelBefore) << "a refused cheat was applied in part";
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
    // Whether the macro was taken, once it has been read: one that is refused gets a message, and none of it
    // plays.
    const auto start = [&reader](const std::string& macro) {
        reader->StartReadingFile(macro);
        support::RunFrames();
        return reader->IsReading();
    };
    LoggedErrors errors;
    // The sound macro plays to its end within its drags and waits, some five seconds.
    constexpr double sampleSeconds = 10;
    ASSERT_TRUE(driver::Sabotage::Read(start, sample) && reader->IsReading())
        << "the sound macro does not play";
    support::RunSeconds(sampleSeconds);
    ASSERT_FALSE(reader->IsReading());
    for (int round = 0; round < support::FuzzRounds(); ++round) {
        const std::string text = mutations.Of(sample);
        SCOPED_TRACE(text);
        errors.Take();
        bool taken = false;
        ASSERT_NO_THROW(taken = driver::Sabotage::Read(start, text));
        if (taken) {
            ASSERT_TRUE(reader->IsReading()) << "a macro was taken, but does not play";
        } else {
            ASSERT_THAT(errors.Take(), testing::Not(testing::IsEmpty()))
                << "a macro was refused without a word";
        }
        support::RunSeconds(0.5);
        // One that waits for long, or repeats a block many times, still ends when it is stopped.
        driver::Sabotage::StopMacro([&reader] { reader->StopReadingFile(); });
        support::RunFrames();
        ASSERT_FALSE(reader->IsReading()) << "a macro plays on after it was stopped";
        ASSERT_EQ(started, ended);
    }
}

TEST(OutsideText, ADamagedRewardReplyIsRefusedWithAMessageOrRead) {
    support::Mutations mutations(5);
    const std::string sample = R"({"success": 1, "reply": "ok", "message": "Enjoy", "game": "trovelle",
        "bundles": [{"reply": "r", "quantity": 5, "reward_type": "currency", "reward_name": "coins"}]})";
    // The sound reply first, which must be read, and a blank one.
    const std::vector<std::string> given = {sample, " \n"};
    LoggedErrors errors;
    for (int round = 0; round < std::ssize(given) + support::FuzzRounds(); ++round) {
        const std::string text = round < std::ssize(given) ? given[round] : mutations.Of(sample);
        SCOPED_TRACE(text);
        std::optional<RewardResponse> reward;
        const auto read = [&reward](const std::string& reply) {
            reward = RewardResponseParser::ParseData(reply);
            return reward.has_value();
        };
        errors.Take();
        bool taken = false;
        ASSERT_NO_THROW(taken = driver::Sabotage::Read(read, text));
        const std::vector<std::string> logged = errors.Take();
        if (!taken) {
            ASSERT_NE(round, 0) << "the sound reply was refused";
            ASSERT_THAT(logged, testing::Not(testing::IsEmpty()))
                << "a reward reply was refused without a word";
            continue;
        }
        const Json readBack = Json::Parse(engine::ToJson(reward.value_or(RewardResponse())));
        ASSERT_TRUE(Carries(Json::Parse(text), readBack)) << "a reward reply was taken, but not read";
    }
}

/// Each reply of the local server, damaged on the way, with now and then a failing status.
std::atomic<unsigned> replySeed = 0;

/// The last reply that the local server sent, damaged, for a call to be judged by.
struct SentReply {
    int status = 0;
    std::string body;
};
std::mutex sentGuard;
SentReply lastSent;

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
    const std::scoped_lock lock(sentGuard);
    lastSent = {damaged.status, damaged.body};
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

/// Runs frames, giving the local server time to answer, until the calls are done or a second has passed.
void RunUntilDone(const bool& done) {
    constexpr int frameLimit = 5000;
    for (int frame = 0; frame < frameLimit && !done; ++frame) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        support::RunFrames();
    }
}

TEST(OutsideText, DamagedServerRepliesFailCallsWithoutFault) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("test", "/damaged"));
    const auto owner = engine::Node::Create("Caller");
    for (int round = 0; round < support::FuzzRounds(60); ++round) {
        replySeed = static_cast<unsigned>(round * 100);
        bool done = false;
        owner->Spawn(CallEveryService(&done));
        RunUntilDone(done);
        ASSERT_TRUE(done) << "round " << round << " never ended";
    }
}

engine::Task<> SignInAsAGuest(services::JsonReply* reply, bool* done) {
    *reply = co_await services::JsonCall("auth", "/auth/guest", Json::Object());
    *done = true;
}

TEST(OutsideText, ADamagedServiceReplyFailsTheCallWithAMessageOrIsTakenAsSent) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("test", "/damaged"));
    const auto owner = engine::Node::Create("Caller");
    // Each round signs a new guest in, which takes a while.
    for (int round = 0; round < support::FuzzRounds(100); ++round) {
        replySeed = static_cast<unsigned>(round);
        services::JsonReply reply;
        bool done = false;
        owner->Spawn(SignInAsAGuest(&reply, &done));
        RunUntilDone(done);
        ASSERT_TRUE(done) << "round " << round << " never ended";
        const SentReply sent = [] {
            const std::scoped_lock lock(sentGuard);
            return lastSent;
        }();
        SCOPED_TRACE(fmt::format("{} {}", sent.status, sent.body));
        const auto take = [&reply](const std::string&) { return reply.Succeeded(); };
        if (!driver::Sabotage::Read(take, sent.body)) {
            ASSERT_FALSE(reply.error.empty()) << "a service's call failed without a word";
            continue;
        }
        // Only an object without errors, with a status of success, is taken, and as it was sent.
        const std::optional<Json> json = Json::TryParse(sent.body);
        const bool sound = sent.status / 100 == 2 && json && json->IsObject() && (*json)["errors"].IsNull();
        ASSERT_TRUE(sound) << "a service's failing reply was taken";
        ASSERT_EQ(reply.body, *json) << "a service's reply was taken, but not as it was sent";
    }
}

} // namespace
} // namespace trovelle
