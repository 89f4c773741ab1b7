/*
 * Keeps the list of snapshots in memory and mirrors it as JSON in SHDB.txt, while each save's text
 * lies in its own file. A new snapshot gets its branch and a free file name in ForWriting, its
 * save is written, and AddWritten makes room and appends the record; AddSnapshot then links it
 * into its chain. Removal saves the list by itself, but after an addition the caller must call
 * Save. The branch numbers, the sequence number and the limit are kept in the preferences.
 */
#include "game/devtools/snapshots/SnapShotDB.hpp"

#include <chrono>
#include <future>
#include <ranges>

#include "engine/Describe.hpp"
#include "engine/base/Files.hpp"
#include "engine/base/Record.hpp"
#include "engine/base/Search.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/Preferences.hpp"
#include "game/AppInfo.hpp"
#include "game/devtools/cheats/CheatsManager.hpp"
#include "game/shell/time/NTimeManager.hpp"

namespace trovelle {
namespace {

namespace Preferences = engine::Preferences;

constexpr std::string_view branchKey = "currBranchId";
constexpr std::string_view lastBranchKey = "branchId";
constexpr std::string_view sequenceKey = "lastSnapshotID";
constexpr std::string_view limitKey = "MasSnapShots";
constexpr int MaxDefault = 100;

Global<std::optional<SnapShotDB>> SHDB;

std::filesystem::path ListFile() {
    return engine::Device::DataFolder() / "SHDB.txt";
}

/// The list is written as the disk confirms that it holds it, which on a busy disk has taken hundreds of
/// milliseconds, and it is written on the frame that an upload's answer, a deletion or a new snapshot comes:
/// so it is written on another thread, each write after the one before it, for the newest list to stay.
class ListWriter {
public:
    void Write(std::filesystem::path path, std::string text) {
        // A finished write is asked for its result first, since the next line replaces the future
        // that holds it.
        Report(false);
        last =
            std::async(std::launch::async, [before = last, path = std::move(path), text = std::move(text)] {
                if (before.valid()) {
                    before.wait();
                }
                return engine::WriteFile(path, text);
            }).share();
    }

    /// Waits for the writes on their way, before the list is read or removed.
    void Finish() { Report(true); }

private:
    // Told on the frame, where the tester sees it: a later write that went through holds the newest list.
    void Report(bool wait) {
        // An empty future must not be waited on, hence valid() first. Waiting zero seconds only
        // polls, so the frame is not held.
        const bool done =
            last.valid() && (wait || last.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
        // The exchange empties the future, so that one failure is told once.
        if (done && !std::exchange(last, {}).get()) {
            CheatsManager::Complain("The list of snapshots cannot be written");
        }
    }

    // The process waits for the last one as it ends.
    std::shared_future<bool> last;
};

ListWriter writer;

} // namespace

DESCRIBE(SnapShotDB) {
    type.Field("snapShot", &SnapShotDB::snapShot);
}

SnapShotDB* SnapShotDB::Instance() {
    return *SHDB ? &**SHDB : nullptr;
}

void SnapShotDB::Open() {
    // A write still on its way would leave an older list to be read here.
    writer.Finish();
    std::error_code ignored;
    std::filesystem::create_directories(Folder(), ignored);
    std::filesystem::create_directories(DropFolder(), ignored);

    *SHDB = engine::TryFromJson<SnapShotDB>(engine::ReadFile(ListFile()).value_or("{}"));
    // A missing file was read as "{}", so it does not count as unreadable. A broken one is moved
    // aside before the empty list takes over, since the next Save writes to the same path.
    if (!*SHDB) {
        std::filesystem::rename(ListFile(), ListFile().replace_extension("unreadable"), ignored);
        CheatsManager::Complain("The list of snapshots cannot be read; it is kept as SHDB.unreadable");
        SHDB->emplace();
    }
    // The searches and the removal dereference each entry unchecked, so none may be null.
    std::erase(Instance()->snapShot, nullptr);
}

void SnapShotDB::DeleteFiles() {
    // A write that ended after the removal would bring the list file back.
    writer.Finish();
    std::error_code ignored;
    for (const auto& path : {Folder(), DropFolder(), ListFile()}) {
        std::filesystem::remove_all(path, ignored);
    }
}

std::filesystem::path SnapShotDB::Folder() {
    return engine::Device::DataFolder() / "SnapShots";
}

std::filesystem::path SnapShotDB::DropFolder() {
    return engine::Device::DataFolder() / "SnapShotsToAdd";
}

int SnapShotDB::MaxSnapShots() {
    return Preferences::GetInt(limitKey, MaxDefault);
}

void SnapShotDB::SetMaxSnapShots(int count) {
    Preferences::SetInt(limitKey, count);
}

int SnapShotDB::currentBranchId() {
    return Preferences::GetInt(branchKey);
}

void SnapShotDB::BranchFrom(const SnapShot& snapshot) {
    int branch = snapshot.branch;
    // With 4 as the last branch number, going on from a snapshot of branch 2 that has a successor
    // opens branch 5; without a successor, play stays on branch 2.
    if (!snapshot.nextFile.empty()) {
        branch = Preferences::GetInt(lastBranchKey) + 1;
        Preferences::SetInt(lastBranchKey, branch);
    }
    Preferences::SetInt(branchKey, branch);
}

bool SnapShotDB::IsPresent(const SnapShot& snapshot) {
    return Preferences::HasKey(presentKey) && Preferences::GetString(presentKey) == snapshot.file;
}

int SnapShotDB::UnimportantCount() const {
    return static_cast<int>(std::ranges::count(snapShot, false, &SnapShot::important));
}

SnapShotPtr SnapShotDB::Find(const std::string& file) const {
    return engine::FirstOrEmpty(snapShot, [&](const auto& each) { return each->file == file; });
}

SnapShotPtr SnapShotDB::ExistServerSnapshot(int idServer) const {
    return engine::FirstOrEmpty(snapShot, [&](const auto& each) { return each->idServer == idServer; });
}

SnapShotPtr SnapShotDB::AddSnapshot(const std::string& save, TypeSH kind, SnapShotPtr keep) {
    const int branch = currentBranchId();
    const int sequence = Preferences::GetInt(sequenceKey);
    SnapShot record;
    record.timestamp = NTimeManager::CurrentTime().Ticks();
    record.file = SnapShot::FileFor(record.Timestamp());
    record.type = kind;
    // Branch 2 and sequence 7 give "Snapshot-2-7". The sequence moves on only once the snapshot is
    // added, so a failed write uses up no number.
    record.name = fmt::format("Snapshot-{}-{}", branch, sequence);
    record.version = AppInfo::Version();
    record.os = "Android";
    const SnapShotPtr added = AddExternalSnapshot(save, std::move(record), std::move(keep));
    if (!added) {
        return nullptr;
    }

    // The search runs from the end, so it finds the entry of this branch added last, which may be
    // an imported or downloaded one.
    const auto previous = engine::FirstOrEmpty(snapShot | std::views::reverse, [&](const auto& each) {
        return each != added && each->branch == branch;
    });
    if (previous) {
        previous->nextFile = added->file;
        added->prevFile = previous->file;
    } else if (branch != 0) {
        // The first snapshot of a new branch hangs on the one restored last, whose own nextFile
        // still follows its old branch.
        added->prevFile = Preferences::GetString(restoredKey);
    }
    Preferences::SetInt(sequenceKey, sequence + 1);
    return added;
}

SnapShotPtr SnapShotDB::AddExternalSnapshot(const std::string& save, SnapShot record, SnapShotPtr keep) {
    record = ForWriting(std::move(record));
    // The file is written before the record joins the list, so a failure leaves no record without
    // a save.
    if (!engine::WriteFile(record.Path(), save)) {
        CheatsManager::Complain("The snapshot cannot be written");
        return nullptr;
    }
    return AddWritten(std::move(record), std::move(keep));
}

SnapShot SnapShotDB::ForWriting(SnapShot record) const {
    record.branch = currentBranchId();
    // The game clock can be set back or stand still, so two snapshots may well have the same date.
    for (std::error_code ignored; Find(record.file) || std::filesystem::exists(record.Path(), ignored);) {
        // Both the list and the disk are asked, as a record may have lost its file and a file may
        // have no record. If "A" and "A_" are taken, the name becomes "A__".
        record.file += '_';
    }
    return record;
}

SnapShotPtr SnapShotDB::AddWritten(SnapShot record, SnapShotPtr keep) {
    // With a limit of 100 and 100 unimportant ones, one goes and the new one is the hundredth. At
    // most one goes for each addition, so a lowered limit does not shrink the list.
    if (UnimportantCount() >= MaxSnapShots()) {
        RemoveOldSnapshot(keep);
    }
    return snapShot.emplace_back(std::make_shared<SnapShot>(std::move(record)));
}

void SnapShotDB::RemoveOldSnapshot(const SnapShotPtr& keep) {
    const auto oldest = engine::FirstOrEmpty(snapShot, [&](const auto& each) {
        // Only the head of a chain may go. RemoveSnapshot passes its empty prevFile on, which
        // makes its successor the next candidate.
        return !each->important && each->prevFile.empty() && each != keep && !IsPresent(*each);
    });
    if (oldest) {
        RemoveSnapshot(oldest);
    } else {
        Log::Error("Nothing to delete!!(SNAPSHOTS exceed the indicated size: {})", MaxSnapShots());
    }
}

// Taken by value, so that the record outlives the erasing of its entry, whose file name is still
// needed below.
void SnapShotDB::RemoveSnapshot(SnapShotPtr removed) {
    std::erase_if(snapShot, [&](const auto& each) { return each->file == removed->file; });
    // From A, B, C, removing B makes A and C neighbours. Several branches may hang on B, and each
    // gets its prevFile. If nothing follows B, A keeps its nextFile, and BranchFrom still sees a
    // successor there.
    const bool hasSuccessor = std::ranges::count(snapShot, removed->file, &SnapShot::prevFile) > 0;
    for (const SnapShotPtr& each : snapShot) {
        if (each->prevFile == removed->file) {
            each->prevFile = removed->prevFile;
        }
        if (hasSuccessor && each->nextFile == removed->file) {
            each->nextFile = removed->nextFile;
        }
    }
    std::error_code ignored;
    std::filesystem::remove(removed->Path(), ignored);
    Save();
}

void SnapShotDB::Save() const {
    // The text is made here, on the caller's thread, so later changes to the records cannot mix
    // into the write.
    writer.Write(ListFile(), engine::ToJson(*this));
}

} // namespace trovelle
