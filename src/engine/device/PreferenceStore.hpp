#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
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
    /// Of the texts among the changes.
    size_t ChangedBytes() const;
    /// Writes all changes or none. A failure is logged, and the changes wait for the next commit.
    bool Commit();
    /// True from a commit that failed until one succeeds: what changed since is in memory only.
    bool Failing() const { return failing; }

    /// Changes taken out of the store to be written on another thread, so that a value of megabytes holds no
    /// frame. The store goes on taking changes meanwhile, and commits none until the taken ones are ended.
    struct Taken {
        Values values;
        std::set<std::string> keys;
    };
    /// A copy of the changes, which count as committed from now on.
    Taken TakeChanges();
    /// Writes them all or none; on any thread, while the store commits nothing else. The error, if any.
    std::optional<std::string> WriteTaken(const Taken& taken) const;
    /// On the store's own thread: a failure gives the keys back, for the next commit, and is logged as a
    /// commit's is.
    void EndTaken(const Taken& taken, const std::optional<std::string>& error);

    enum class CommitStage { Writing, Written, Failed };
    /// Told of each commit of any store to its file, with all the values and the keys that it writes, as it
    /// starts and as it ends: a test that kills the process can then know what had surely been written.
    using CommitWitness = std::function<void(CommitStage, const Values&, const std::set<std::string>&)>;
    static void SetCommitWitness(CommitWitness witness);

private:
    class File;

    /// False, with the changes kept for the next commit, when the file refuses them.
    bool WriteChanges();
    /// Why the file refused them, if it did; nothing is written then.
    std::optional<std::string> Write(const Values& written, const std::set<std::string>& keys) const;
    /// Logs the first of failures in a row.
    void Failed(const std::optional<std::string>& error);

    std::unique_ptr<File> file;
    Values values;
    std::set<std::string> changedKeys;
    bool failing = false;
};

} // namespace engine
