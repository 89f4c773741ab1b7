#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;

/// What a commit must survive. Waiting for the disk is wasted on a run that is thrown away.
enum class Durability { PowerLoss, ProcessDeath };

/// Keyed values held in memory and committed together to one database file.
class PreferenceStore {
public:
    using Values = std::map<std::string, PreferenceValue, std::less<>>;

    /// A store without a file.
    PreferenceStore();
    /// Sets a damaged file aside and starts empty. Throws, with a message for the player, when the file
    /// cannot be read. Keeping other processes out of it is the data folder's lock's work (`FolderLock`).
    explicit PreferenceStore(const std::filesystem::path& path,
                             Durability durability = Durability::PowerLoss);
    /// Drops whatever was not committed.
    ~PreferenceStore();

    const Values& All() const { return values; }
    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Erase(std::string_view key);
    void Clear();

    bool HasChanges() const { return !changedKeys.empty(); }
    /// Writes all changes or none. A failure is logged, and the changes wait for the next commit.
    bool Commit();
    /// True from a commit that failed until one succeeds: what changed since is in memory only.
    bool Failing() const { return failing; }

    enum class CommitStage { Writing, Written, Failed };
    /// Told of each commit of any store to its file, with all the values and the keys that it writes, as it
    /// starts and as it ends: a test that kills the process can then know what had surely been written.
    using CommitWitness = std::function<void(CommitStage, const Values&, const std::set<std::string>&)>;
    static void SetCommitWitness(CommitWitness witness);

private:
    class File;

    /// False, with the changes kept for the next commit, when the file refuses them.
    bool WriteChanges();
    void Tell(CommitStage stage) const;

    std::unique_ptr<File> file;
    Values values;
    std::set<std::string> changedKeys;
    bool failing = false;
};

} // namespace engine
