#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/text/Text.hpp"
#include "engine/ui/widgets/Button.hpp"
#include "game/AppInfo.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/core/save/PersistentVariable.hpp"
#include "game/core/save/SaveController.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/snapshots/SnapComparison.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "services/Hosts.hpp"
#include "services/server/Route.hpp"
#include "support/Frames.hpp"

namespace trovelle {
namespace {

const PersistentVariable<int> days("User:Days");
const PersistentVariable<std::string> version("User:GameVersion");

const services::Route junk("GET", "/junk/*", [](services::ServerRequest& request) {
    const std::string bundle = R"({"idSnapshot": 1, "creationTime": "2024-05-01", "json": "no save"})";
    return services::ServerReply(
        "text/plain", request.rest.ends_with("1") ? "<html>" : R"({"success": 1, "bundle": )" + bundle + "}");
});

// A save of nothing, under the id that the path asks for.
const services::Route saves("GET", "/saves/*", [](services::ServerRequest& request) {
    const std::string id = request.rest.substr(request.rest.rfind('/') + 1);
    return services::ServerReply("text/plain", R"({"success": 1, "bundle": {"idSnapshot": )" + id +
                                                   R"(, "creationTime": "2024-05-01", "json": "[]"}})");
});

class Snapshots : public testing::Test {
protected:
    void SetUp() override {
        // The tools' routines run with it, as their answers are read.
        Node::Create("Http")->AddComponent<HttpRequestCore>();
        SnapShotDB::Open();
        // As every start writes it: without it, a restored save would be wiped at the next start.
        version.SetValue(AppInfo::Version());
        listener = Node::Create("Listener");
        CheatsManager::OnResultNotifyCheatSystem->Add(
            listener, [this](const std::string& text) { messages.push_back(text); });
    }

    static SnapShotPtr TakeAt(int day) {
        days.SetValue(day);
        const SnapShotPtr taken = CheatsManager::MakeSnapshot(TypeSH::demand);
        engine::Clock::Shift(engine::TimeSpan::FromDays(1));
        return taken;
    }

    static void Restore(SnapShotPtr snapshot) {
        CheatsManager::RestoreSnapshot(snapshot);
        // The snapshot is read, judged and written on other threads.
        support::RunFrames(10);
        // In place of the restart, which reads the save that a restore sealed the old one for.
        if (SaveController::IsSealed()) {
            SaveManager::RestartCollection();
            SaveController::SetSealed(false);
        }
    }

    static SnapShotPtr Present() {
        return SnapShotDB::Instance()->Find(engine::Preferences::GetString(SnapShotDB::presentKey));
    }

    Ref<Node> listener;
    std::vector<std::string> messages;
};

TEST_F(Snapshots, RestoringBranchesAndThePresentComesBack) {
    const auto a = TakeAt(1);
    const auto b = TakeAt(2);
    EXPECT_EQ(b->name, "Snapshot-0-1");
    EXPECT_EQ(a->nextFile, b->file);
    days.SetValue(3);

    Restore(a);
    EXPECT_EQ(days.Value(), 1);
    // Give or take the frames of the restore since the clock travelled.
    EXPECT_LT(std::abs((NTimeManager::CurrentTime() - a->Timestamp()).TotalSeconds()), 1);
    const auto branched = TakeAt(9);
    EXPECT_EQ(branched->branch, 1);
    EXPECT_EQ(branched->prevFile, a->file);
    EXPECT_NE(branched->file, a->file) << "It has the same date";

    Restore(Present());
    EXPECT_EQ(days.Value(), 3);
    EXPECT_LT(std::abs((NTimeManager::CurrentTime() - engine::Clock::Now()).TotalSeconds()), 1);
    EXPECT_EQ(SnapShotDB::currentBranchId(), 0);
    SnapShotDB::Open();
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 3);
}

TEST_F(Snapshots, EvictionSparesThePresentAndTheOneBeingRestored) {
    SnapShotDB::SetMaxSnapShots(1);
    const auto evicted = TakeAt(1);
    const auto kept = TakeAt(2);
    EXPECT_FALSE(evicted->GetJSON());
    days.SetValue(3);
    Restore(kept);
    EXPECT_EQ(days.Value(), 2);

    for (int day = 10; day < 14; ++day) {
        TakeAt(day);
    }
    CheatsManager::RemoveSnapshot(Present());
    ASSERT_TRUE(Present());
    Restore(Present());
    EXPECT_EQ(days.Value(), 3);
}

TEST_F(Snapshots, ADamagedOrMissingFileChangesNothing) {
    const auto snapshot = TakeAt(1);
    days.SetValue(2);
    const auto preferences = engine::Preferences::All();
    ASSERT_TRUE(engine::WriteFile(snapshot->Path(), "[4]"));
    Restore(snapshot);
    std::filesystem::remove(snapshot->Path());
    Restore(snapshot);
    EXPECT_EQ(days.Value(), 2);
    EXPECT_TRUE(engine::Preferences::All() == preferences);
    EXPECT_EQ(CheatsManager::GetSnapshotsCount(), 0);
    EXPECT_EQ(messages, std::vector<std::string>(2, "The file of Snapshot-0-0 is missing or damaged"));
}

TEST_F(Snapshots, TheListIsWrittenWithoutHoldingTheFrame) {
    // A disk that answers late: the list's draft is a pipe, which holds its writer until it is read, a second
    // from now. A write that waited for it on the frame held the frame that long.
    const std::filesystem::path draft = engine::Device::DataFolder() / "SHDB.txt.part";
    std::filesystem::remove(draft);
    ASSERT_EQ(mkfifo(draft.c_str(), S_IRUSR | S_IWUSR), 0);
    std::jthread disk([draft] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::ifstream(draft).ignore(std::numeric_limits<std::streamsize>::max());
    });
    const auto start = std::chrono::steady_clock::now();
    TakeAt(1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
    disk.join();
    // A pipe is no file that can be kept: the tester is told so, on the frame, before the list is read again.
    EXPECT_TRUE(messages.empty());
    SnapShotDB::Open();
    EXPECT_EQ(messages, std::vector<std::string>{"The list of snapshots cannot be written"});
}

TEST_F(Snapshots, OneThatTheNextStartWouldWipeChangesNothing) {
    version.SetValue("0.1.0");
    const auto old = TakeAt(1);
    version.SetValue(AppInfo::Version());
    days.SetValue(2);
    engine::Preferences::Flush();
    const auto preferences = engine::Preferences::All();
    Restore(old);
    EXPECT_EQ(days.Value(), 2);
    // Neither is the present kept nor does the clock travel to the snapshot's date.
    EXPECT_TRUE(engine::Preferences::All() == preferences);
    EXPECT_EQ(NTimeManager::CurrentTime(), engine::Clock::Now());
}

TEST_F(Snapshots, AJunkDownloadFails) {
    const auto http = HttpRequestCore::Instance();
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("cheats", "/junk"));
    int failures = 0;
    CheatsManager::OnDownloadSetFail->Add(http, [&] { ++failures; });
    CheatsManager::DownloadSnapshot("1");
    support::RunFrames(5);
    CheatsManager::DownloadSnapshot("2");
    support::RunFrames(5);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(CheatsManager::GetAllSnapShots().empty());
    EXPECT_EQ(messages.size(), 2u);
}

// Pushed cheats may ask for one download after another without end, each of megabytes on the disk.
TEST_F(Snapshots, ADownloadReplacesOneOfItsIdAndOnlySoManyAreKept) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("cheats", "/saves"));
    const auto download = [](int id) {
        CheatsManager::DownloadSnapshot(std::to_string(id));
        support::RunFrames(20);
    };
    for (int again = 0; again < 3; ++again) {
        download(7);
    }
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), 1u);
    for (int id = 100; id < 140; ++id) {
        download(id);
    }
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), 30u);
    EXPECT_TRUE(std::ranges::any_of(messages, [](const std::string& each) {
        return each.find("downloaded snapshots are kept already") != std::string::npos;
    }));
}

// A hundred pushed cheats of sixteen downloads each had had 1,600 answers of megabytes arrive at once.
TEST_F(Snapshots, OneDownloadAtATime) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("cheats", "/junk"));
    for (int asked = 0; asked < 16; ++asked) {
        CheatsManager::DownloadSnapshot("2");
    }
    support::RunFrames(10);
    EXPECT_EQ(std::ranges::count_if(messages,
                                    [](const std::string& each) {
                                        return each.find("another is still on its way") != std::string::npos;
                                    }),
              15);
    messages.clear();
    CheatsManager::DownloadSnapshot("2");
    support::RunFrames(10);
    EXPECT_TRUE(std::ranges::none_of(messages, [](const std::string& each) {
        return each.find("another is still on its way") != std::string::npos;
    })) << "one may be asked for once the last has come";
}

// Each download that came through had opened a dialog of its own, which held its save of megabytes until it
// was answered, and pushed cheats, whose downloads replace one of their id, had opened them without end.
TEST_F(Snapshots, OneDialogAtATimeOffersADownload) {
    engine::Preferences::SetString("ServerHost", services::Hosts::Url("cheats", "/saves"));
    const auto offers = [] {
        std::vector<std::string> shown;
        for (const auto& text : engine::FindAllInScene<engine::Text>()) {
            if (text->GetText().find("downloaded successfully") != std::string::npos) {
                shown.push_back(text->GetText());
            }
        }
        return shown;
    };
    for (int id = 1; id <= 3; ++id) {
        CheatsManager::DownloadSnapshot(std::to_string(id));
        support::RunFrames(20);
    }
    EXPECT_EQ(offers(), std::vector<std::string>{"Snapshot 1 downloaded successfully"});
    EXPECT_EQ(CheatsManager::GetAllSnapShots().size(), 3u);
    EXPECT_EQ(std::ranges::count(messages, "Snapshot 3 downloaded successfully"), 1);

    for (const auto& button : engine::FindAllInScene<engine::Button>()) {
        button->onClick.Raise();
        break;
    }
    support::RunFrames(2);
    CheatsManager::DownloadSnapshot("4");
    support::RunFrames(20);
    EXPECT_EQ(offers(), std::vector<std::string>{"Snapshot 4 downloaded successfully"})
        << "once it is answered";
}

TEST_F(Snapshots, ComparingListsWhatDiffers) {
    const auto before = CheatsManager::MakeSnapshot(TypeSH::demand);
    const auto groups = CompareSaves(*before->GetJSON(), *TakeAt(4)->GetJSON());
    EXPECT_EQ(
        ComparisonText(groups),
        R"([{"collection":"User","variables":[{"idVar":")" + days.Body()->StringIdVariable() +
            R"(","name":"Days","val1":"0","val2":"4","overValue":null,"included":true}],"GroupIncluded":true}])");
}

} // namespace

} // namespace trovelle
