// The part of CheatsManager that takes, restores and transfers snapshots.

#include "engine/base/Files.hpp"
#include "engine/device/Clock.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Http.hpp"
#include "engine/device/Preferences.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Time.hpp"
#include "engine/ui/dialogs/Dialogs.hpp"
#include "game/AppInfo.hpp"
#include "game/accounts/http/HttpRequestCore.hpp"
#include "game/core/save/SaveManager.hpp"
#include "game/core/save/SaveRestart.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/devtools/cheats/CheatsService.hpp"
#include "game/devtools/snapshots/SnapShotDB.hpp"
#include "game/shell/time/NTimeManager.hpp"
#include "game/shell/time/ZiziveTime.hpp"

#include <algorithm>

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;
using CheatsService::SuccessOf;
using CheatsService::TextOf;
using engine::Json;

constexpr std::string_view intervalKey = "timeToSnapshot";
constexpr int idleTimerSeconds = 30;

/// Tells the tester when the tools are locked.
SnapShotDB* UnlockedList() {
    if (!SnapShotDB::Instance()) {
        CheatsManager::Complain("Usa ñRegisterYou y ñUnlockMenu para acceder a las snapshots");
    }
    return SnapShotDB::Instance();
}

SnapShotPtr Take(SnapShotDB& list, TypeSH kind, SnapShotPtr keep) {
    Log::Info("Snapshot {}", engine::EnumName(kind));
    // A backup lacks the changes that still wait for the delayed write.
    SaveManager::Serialize();
    const SnapShotPtr taken = list.AddSnapshot(SaveManager::MakeBackup(), kind, std::move(keep));
    list.Save();
    CheatsManager::OnSnapshotCreated->Raise();
    return taken;
}

bool KeepPresent(SnapShotDB& list, SnapShotPtr toRestore) {
    if (Preferences::HasKey(SnapShotDB::presentKey)) {
        return true;
    }
    const SnapShotPtr present = Take(list, TypeSH::trigger, std::move(toRestore));
    if (present) {
        present->name = "Present";
        list.Save();
        Preferences::SetString(SnapShotDB::presentKey, present->file);
    }
    return present != nullptr;
}

void TravelTo(const SnapShot& snapshot) {
    if (SnapShotDB::IsPresent(snapshot)) {
        for (const auto key : {SnapShotDB::presentKey, SnapShotDB::restoredKey, NTimeManager::snapshotDateKey,
                               NTimeManager::snapshotRealTimeKey}) {
            Preferences::DeleteKey(key);
        }
    } else {
        Preferences::SetString(SnapShotDB::restoredKey, snapshot.file);
        Preferences::SetString(NTimeManager::snapshotDateKey, snapshot.Timestamp().ToString());
        Preferences::SetString(NTimeManager::snapshotRealTimeKey, ZiziveTime::Now().ToString());
    }
    SnapShotDB::BranchFrom(snapshot);
}

/// A snapshot's name, author, description, version or system, as a tester types or a device reports it, runs
/// to a line. The list keeps them and is read at every start, so that one of megabytes would slow every
/// start.
constexpr std::size_t longestLabel = 1024;

/// The member's text, for a label of the list; throws JsonError for a longer one.
std::string LabelOf(const Json& member) {
    const std::string_view label = TextOf(member);
    if (label.size() > longestLabel) {
        throw engine::JsonError(fmt::format("a label of {} bytes", label.size()));
    }
    return std::string(label);
}

/// Throws JsonError for a bundle without a date, or with a label beyond a line; whether it holds a save is
/// judged off the frame.
SnapShot RecordOfDownload(const Json& bundle) {
    const auto date = engine::DateTime::Parse(bundle["creationTime"].AsText());
    if (!date || !bundle["json"].IsText()) {
        throw engine::JsonError("it holds no snapshot");
    }
    SnapShot record;
    record.idServer = bundle["idSnapshot"].AsInt();
    record.timestamp = date->Ticks();
    record.file = SnapShot::FileFor(*date);
    record.type = TypeSH::online;
    record.author = LabelOf(bundle["device"]["description"]);
    record.name = LabelOf(bundle["name"]);
    record.description = LabelOf(bundle["description"]);
    record.important = true;
    record.version = LabelOf(bundle["version"]);
    record.os = LabelOf(bundle["device"]["OS"]);
    return record;
}

// A restore that is under way, whose save a second one would restore over.
Global<bool> restoring;
/// One snapshot is downloaded at a time: a hundred pushed cheats of sixteen downloads each had had 1,600
/// answers of megabytes arrive at once, gigabytes of memory, minutes of held frames and hundreds of megabytes
/// of copies of one snapshot on the disk. Since when one is on its way, by the real clock; none after a
/// while, whatever became of it.
Global<std::optional<double>> downloadingSince;
constexpr double longestDownloadSeconds = 120;

bool IsDownloading() {
    return *downloadingSince && engine::Time::RealNow() - **downloadingSince < longestDownloadSeconds;
}

/// Kept by the open dialog that offers a downloaded snapshot, which holds the snapshot's save until it is
/// answered or closed: one such dialog at a time, since a server's pushed cheats, whose downloads replace one
/// of their id, had opened one after another without end, each holding megabytes and its nodes.
Global<std::weak_ptr<void>> offerOpen;

void DownloadEnded(bool downloaded) {
    downloadingSince->reset();
    (downloaded ? CheatsManager::OnDownloadSetSuccess : CheatsManager::OnDownloadSetFail)->Raise();
}

/// With the core of the requests, as the answers of the testers' service are read: it lasts as long as the
/// game.
void RunWithTheTools(Task<> routine) {
    if (const auto http = HttpRequestCore::Instance()) {
        http->Spawn(std::move(routine));
    }
}

/// Whether the text holds a saved list, judged on another thread, since a tester's may be of megabytes; if
/// so, it is written there too, to the path if one is given.
Task<bool> WriteSaveOffFrame(std::shared_ptr<std::string> save, std::filesystem::path path) {
    auto isSave = std::make_shared<bool>(false);
    auto written = std::make_shared<bool>(false);
    co_await engine::Http::OffFrame([save, path, isSave, written] {
        *isSave = IsSaveText(*save);
        *written = *isSave && !path.empty() && engine::WriteFile(path, *save);
    });
    if (*isSave && !path.empty() && !*written) {
        CheatsManager::Complain("The snapshot cannot be written");
    }
    co_return *isSave;
}

/// The save of a snapshot's file, read and judged on another thread; null when the file is missing or holds
/// no save.
Task<std::shared_ptr<std::string>> ReadSaveOffFrame(std::filesystem::path path) {
    auto save = std::make_shared<std::string>();
    auto isSave = std::make_shared<bool>(false);
    co_await engine::Http::OffFrame([path, save, isSave] {
        std::optional<std::string> text = engine::ReadFile(path);
        *isSave = text && IsSaveText(*text);
        if (*isSave) {
            *save = std::move(*text);
        }
    });
    co_return *isSave ? save : nullptr;
}

/// The snapshot stays in the list, whether it is applied or refused.
Task<> Applying(std::shared_ptr<std::string> save) {
    if (co_await RestoreOffFrameAndRestart(save, SaveManager::longestBackup) != RestoreResult::Restarting) {
        CheatsManager::Complain("The snapshot cannot be applied; the save stays as it is");
    }
    *restoring = false;
}

/// Whether the list has room for one more downloaded snapshot: one of the same id gives way to it, and no
/// more than so many are kept, since each may be of megabytes and a server's pushed cheats may ask for one
/// after another without end.
bool MakeRoomForDownload(SnapShotDB& list, int idServer) {
    constexpr long mostDownloaded = 30;
    if (const SnapShotPtr same = list.ExistServerSnapshot(idServer)) {
        list.RemoveSnapshot(same);
    }
    const long kept = std::ranges::count_if(list.All(), [](const SnapShotPtr& each) {
        return each->idServer != SnapShot::notOnServer && !SnapShotDB::IsPresent(*each);
    });
    if (kept < mostDownloaded) {
        return true;
    }
    CheatsManager::Complain(
        fmt::format("Snapshot {} is not kept: {} downloaded snapshots are kept already; delete some first",
                    idServer, kept));
    return false;
}

Task<> OfferDownloaded(std::shared_ptr<std::string> save, SnapShot record, std::string answer) {
    std::filesystem::path path;
    if (SnapShotDB* list = UnlockedList()) {
        if (!MakeRoomForDownload(*list, record.idServer)) {
            co_return DownloadEnded(false);
        }
        record = list->ForWriting(std::move(record));
        path = record.Path();
    }
    if (!co_await WriteSaveOffFrame(save, path)) {
        Log::Error("ZeltCheats server response invalid (it holds no snapshot): {}", engine::Excerpt(answer));
        CheatsManager::Complain("The server's answer cannot be read");
        co_return DownloadEnded(false);
    }
    if (SnapShotDB* list = UnlockedList(); list && !path.empty() && std::filesystem::exists(path)) {
        list->AddWritten(record);
        list->Save();
    }
    const std::string downloaded = fmt::format("Snapshot {} downloaded successfully", record.idServer);
    if (!offerOpen->expired()) {
        // In the list all the same, to be applied from there.
        Log::Info("{}", downloaded);
        CheatsManager::TriggerResultNotification(downloaded);
        co_return DownloadEnded(true);
    }
    const auto open = std::make_shared<bool>(true);
    *offerOpen = open;
    const auto onAnswer = Callback<int>::Unowned([save, open](int button) {
        if (button == 1 && !std::exchange(*restoring, true)) {
            RunWithTheTools(Applying(save));
        }
    });
    engine::Dialogs::Show("Snapshot download", downloaded, {"Ok", "Apply snapshot"}, onAnswer);
    DownloadEnded(true);
}

void OnDownloadSuccess(Json& answer) {
    if (SuccessOf(answer) != 1) {
        return DownloadEnded(false);
    }
    SnapShot record = RecordOfDownload(answer["bundle"]);
    // No restore would take it, and kept it would take its megabytes of the disk for nothing.
    if (const size_t bytes = answer["bundle"]["json"].AsText().size(); bytes > SaveManager::longestBackup) {
        CheatsManager::Complain(fmt::format(
            "The snapshot {} holds {} bytes, more than a save that is restored", record.idServer, bytes));
        return DownloadEnded(false);
    }
    // Moved out of the answer, since a copy of megabytes would cost the frame.
    auto save = std::make_shared<std::string>(answer.Find("bundle")->Find("json")->TakeText());
    RunWithTheTools(OfferDownloaded(save, std::move(record), engine::Excerpt(*save)));
}

/// Judged whole before anything changes: the present is kept, and the clock travels, only for a snapshot
/// that is restored. The present is the tester's own progress, which goes back whatever its length; any
/// other snapshot may be another's, as long as a stranger likes.
Task<> Restoring(SnapShotPtr snapshot) {
    const std::shared_ptr<std::string> save = co_await ReadSaveOffFrame(snapshot->Path());
    auto read = std::make_shared<SaveManager::ReadAhead>();
    const size_t mostBytes = SnapShotDB::IsPresent(*snapshot) ? SIZE_MAX : SaveManager::longestBackup;
    const bool passes = save && co_await JudgeOffFrame(save, read, mostBytes) == RestoreResult::Restarting;
    SnapShotDB* list = UnlockedList();
    if (save && !passes) {
        CheatsManager::Complain(
            fmt::format("{} cannot be restored; the save stays as it is", snapshot->name));
    }
    if (!save && list) {
        CheatsManager::Complain(fmt::format("The file of {} is missing or damaged", snapshot->name));
        if (std::error_code ignored; !std::filesystem::exists(snapshot->Path(), ignored)) {
            list->RemoveSnapshot(snapshot);
        }
    }
    const bool returnsToPresent = SnapShotDB::IsPresent(*snapshot);
    if (!passes || !list || !KeepPresent(*list, snapshot)) {
        *restoring = false;
        co_return;
    }
    Log::Info("Restore to {}", snapshot->nextFile);
    TravelTo(*snapshot);
    if (returnsToPresent) {
        list->RemoveSnapshot(snapshot);
    }
    co_await RestoreJudgedAndRestart(save, read);
    // The restart comes at the end of this frame, before any touch.
    *restoring = false;
}

/// Whether a key or a text of the answer holds the word, as its text would, without writing the answer out
/// again: one of 40 MB had held the frame for almost half a second.
bool Mentions(const Json& value, std::string_view word) {
    if (value.IsText()) {
        return engine::Contains(value.AsText(), word);
    }
    if (value.IsArray()) {
        return std::ranges::any_of(value.Items(), [word](const Json& item) { return Mentions(item, word); });
    }
    if (value.IsObject()) {
        return std::ranges::any_of(value.Members(), [word](const Json::Member& member) {
            return engine::Contains(member.key, word) || Mentions(member.value, word);
        });
    }
    return false;
}

void OnUploadSuccess(const Json& answer, SnapShot& snapshot) {
    const bool succeeded = SuccessOf(answer) != 0;
    if (Mentions(answer, "Update")) {
        (succeeded ? CheatsManager::OnUpdateSetSuccess : CheatsManager::OnUpdateSetFail)->Raise();
    } else if (succeeded) {
        snapshot.idServer = answer["insertId"].AsInt();
        snapshot.important = true;
        CheatsManager::SaveDB();
        CheatsManager::OnUploadSetSuccess->Raise(snapshot.idServer);
    } else {
        CheatsManager::OnUploadSetFail->Raise();
    }
}

SnapShot RecordOfBackup(const std::filesystem::directory_entry& file) {
    const auto age = std::filesystem::file_time_type::clock::now() - file.last_write_time();
    const engine::DateTime date =
        engine::Clock::Now().AddSeconds(-std::chrono::duration<double>(age).count());
    SnapShot record;
    record.timestamp = date.Ticks();
    record.file = file.path().filename().string();
    record.type = TypeSH::backup;
    record.author = "manual backup";
    record.name = record.file;
    record.description = "backup " + date.ToString();
    record.important = true;
    record.version = AppInfo::Version();
    record.os = "???";
    return record;
}

} // namespace

void CheatsManager::UnlockSnapshots() {
    if (!SnapShotDB::Instance()) {
        SnapShotDB::Open();
        Spawn(SaveSnapshot(TypeSH::time));
    }
}

Task<> CheatsManager::SaveSnapshot(TypeSH kind) {
    while (!engine::Runtime::RestartRequested()) {
        const int seconds = TimeToSnapshot();
        if (seconds > 0 && !*disableSnapShotsTimer) {
            MakeSnapshot(kind);
        }
        co_await engine::Seconds(seconds > 0 ? seconds : idleTimerSeconds);
    }
}

int CheatsManager::TimeToSnapshot() {
    return Preferences::GetInt(intervalKey);
}

void CheatsManager::SetTimeToSnapshot(int seconds) {
    Preferences::SetInt(intervalKey, seconds);
}

SnapShotPtr CheatsManager::MakeSnapshot(TypeSH kind) {
    SnapShotDB* list = UnlockedList();
    return list ? Take(*list, kind, nullptr) : nullptr;
}

void CheatsManager::SaveDB() {
    if (const SnapShotDB* list = SnapShotDB::Instance()) {
        list->Save();
    }
}

int CheatsManager::GetSnapshotsCount() {
    return SnapShotDB::Instance() ? SnapShotDB::Instance()->UnimportantCount() : 0;
}

std::vector<SnapShotPtr> CheatsManager::GetAllSnapShots() {
    return SnapShotDB::Instance() ? SnapShotDB::Instance()->All() : std::vector<SnapShotPtr>();
}

void CheatsManager::RestoreSnapshot(SnapShotPtr snapshot) {
    if (UnlockedList() && !std::exchange(*restoring, true)) {
        RunWithTheTools(Restoring(std::move(snapshot)));
    }
}

void CheatsManager::RestoreSnapshot(const std::string& file) {
    const SnapShotDB* list = UnlockedList();
    if (const SnapShotPtr snapshot = list ? list->Find(file) : nullptr) {
        RestoreSnapshot(snapshot);
    }
}

void CheatsManager::RemoveSnapshot(SnapShotPtr snapshot) {
    if (SnapShotDB::IsPresent(*snapshot)) {
        Complain(fmt::format("{} is the only copy of the real progress, so it stays", snapshot->name));
    } else if (SnapShotDB* list = UnlockedList()) {
        list->RemoveSnapshot(snapshot);
    }
}

void CheatsManager::UploadSnapshot(SnapShotPtr snapshot) {
    if (snapshot->idServer != SnapShot::notOnServer) {
        return;
    }
    const auto fail = Callback<>::Unowned([] { OnUploadSetFail->Raise(); });
    const auto save = snapshot->GetJSON();
    if (!save) {
        Complain(fmt::format("The file of {} is missing or damaged", snapshot->name));
        return fail();
    }
    CheatsService::Post(
        "/game/snapshots",
        {{"json", *save},
         {"name", snapshot->name},
         {"description", snapshot->description},
         {"deviceUniqueIdentifier", engine::Device::Facts().uniqueId},
         {"version", AppInfo::Version()},
         {"bundleName", AppInfo::PackageId()},
         {"creationTime", snapshot->Timestamp().ToString()}},
        [snapshot](const Json& answer) { OnUploadSuccess(answer, *snapshot); }, fail);
}

void CheatsManager::DownloadSnapshot(const std::string& id) {
    const auto number = engine::ParseInt(id);
    if (number && IsDownloading()) {
        Complain(fmt::format("Snapshot {} is not downloaded: another is still on its way", *number));
    } else if (number) {
        *downloadingSince = engine::Time::RealNow();
        CheatsService::Get(fmt::format("/game/snapshots/{}", *number),
                           {{"bundleName", AppInfo::PackageId()},
                            {"version", AppInfo::Version()},
                            {"dui", engine::Device::Facts().uniqueId}},
                           OnDownloadSuccess, Callback<>::Unowned([] { DownloadEnded(false); }));
    }
}

void CheatsManager::AnalizePublicSnapshotsFolder() {
    SnapShotDB* list = UnlockedList();
    if (!list) {
        return;
    }
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(SnapShotDB::DropFolder(), ignored)) {
        const auto save = file.is_regular_file(ignored) ? engine::ReadFile(file.path()) : std::nullopt;
        if (!save || !IsSaveText(*save)) {
            Complain(fmt::format("{} holds no save", file.path().filename().string()));
        } else if (list->AddExternalSnapshot(*save, RecordOfBackup(file))) {
            list->Save();
            std::filesystem::remove(file.path(), ignored);
        }
    }
}

} // namespace trovelle
