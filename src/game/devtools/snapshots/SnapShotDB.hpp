#pragma once

#include "game/devtools/snapshots/SnapShot.hpp"

namespace trovelle {

/// The list of the snapshots on this device. They form chains, and going back in time opens a new branch.
class SnapShotDB {
public:
    /// Preferences that name a snapshot's file: the one with the real progress, and the one restored last.
    static constexpr std::string_view presentKey = "SnapShotOriginal";
    static constexpr std::string_view restoredKey = "SnapShotRestores";

    /// The list in use; null while the snapshot tools are locked.
    static SnapShotDB* Instance();
    /// Reads the list and makes its folders, which unlocks the tools.
    static void Open();
    static void DeleteFiles();
    static std::filesystem::path Folder();
    static std::filesystem::path DropFolder();

    static int MaxSnapShots();
    static void SetMaxSnapShots(int count);
    static int currentBranchId();
    /// Play goes on from this snapshot: on its branch, or on a new one if it has a successor.
    static void BranchFrom(const SnapShot& snapshot);
    static bool IsPresent(const SnapShot& snapshot);

    const std::vector<SnapShotPtr>& All() const { return snapShot; }
    int UnimportantCount() const;
    // Null when there is none.
    SnapShotPtr Find(const std::string& file) const;
    SnapShotPtr ExistServerSnapshot(int idServer) const;

    // Both make room first, though never by evicting `keep`, and give null when the file cannot be written.
    SnapShotPtr AddSnapshot(const std::string& save, TypeSH kind, SnapShotPtr keep = {});
    SnapShotPtr AddExternalSnapshot(const std::string& save, SnapShot record, SnapShotPtr keep = {});
    /// The record, on the current branch and with a file of its own, for a save that is to be written to its
    /// `Path` before `AddWritten` takes it in: a save of megabytes is written off the frame.
    SnapShot ForWriting(SnapShot record) const;
    SnapShotPtr AddWritten(SnapShot record, SnapShotPtr keep = {});
    /// Its neighbours close the gap.
    void RemoveSnapshot(SnapShotPtr removed);
    void Save() const;

private:
    void RemoveOldSnapshot(const SnapShotPtr& keep);

    std::vector<SnapShotPtr> snapShot;

    DESCRIBED(SnapShotDB);
};

} // namespace trovelle
