#include "engine/device/FolderLock.hpp"

#include "engine/base/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/device/FolderRefused.hpp"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdlib>

#include <unistd.h>

namespace {

/// The reason that the next locks fail with, or 0 for the system's own answer.
int lockRefusal = 0;

} // namespace

// Stands in for the system's, so that a test can see the lock meet a file system without locks.
extern "C" int flock(int descriptor, int operation) noexcept {
    if (lockRefusal != 0) {
        errno = lockRefusal;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return system(descriptor, operation);
}

namespace engine {

/// Makes every lock fail, with a reason.
class LocksRefused {
public:
    explicit LocksRefused(int reason) { lockRefusal = reason; }
    LocksRefused(const LocksRefused&) = delete;
    ~LocksRefused() { lockRefusal = 0; }
};

/// Points the real device's data folder at a scratch one for the length of a test.
class DataHome {
public:
    DataHome() : before(std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "") {
        setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    }
    DataHome(const DataHome&) = delete;
    ~DataHome() { before.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", before.c_str(), 1); }

    TemporaryFolder home;

private:
    std::string before;
};

class Folder : public testing::Test {
protected:
    /// What a second holder of the folder is told; empty if it took the folder.
    static std::string Refusal(const std::function<void()>& take) {
        try {
            take();
        } catch (const FolderRefused& refused) {
            return refused.what();
        }
        return {};
    }

    TemporaryFolder folder;
};

TEST_F(Folder, ASecondCopyIsRefusedWhateverIsDeletedInIt) {
    const FolderLock first(folder.Path());
    ASSERT_TRUE(WriteFile(folder.Path() / "preferences.db", "saved"));
    ASSERT_TRUE(WriteFile(folder.Path() / "preferences.db.lock", ""));
    // A player, or a tidying tool, may throw away whatever the folder holds while the first copy plays.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        std::filesystem::remove(entry.path());
    }
    EXPECT_EQ(Refusal([&] { FolderLock second(folder.Path()); }),
              "The game is already running. Close the other copy and try again.");
}

TEST_F(Folder, AFolderOfAnotherUsersIsRefusedWithNothingWrittenInIt) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs to make a folder as another user";
    }
    const std::filesystem::path theirs = folder.Path() / "trovelle";
    std::filesystem::create_directories(theirs);
    ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
    EXPECT_THAT(Refusal([&] { Device::SetDataFolder(theirs); }),
                testing::HasSubstr("belongs to another user"));
    EXPECT_TRUE(std::filesystem::is_empty(theirs));
}

// In a data home that others may write in, a stranger's link in place of the data folder, or of a folder
// above it, had the game close a folder of the player's that the stranger picked, rename what was in it and
// write the save there; and a new link later had the game start as a fresh install elsewhere.
TEST_F(Folder, ALinkOfAnotherUsersOnTheWayIsRefusedWithNothingChangedWhereItLeads) {
    namespace fs = std::filesystem;
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs to make a link as another user";
    }
    const fs::path home = folder.Path() / "home";
    const fs::path shared = folder.Path() / "shared";
    fs::create_directories(home / "docs");
    fs::create_directories(shared);
    ASSERT_TRUE(WriteFile(home / "docs/novel.txt", "mine"));
    constexpr fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(home, open);
    fs::permissions(home / "docs", open);
    const struct {
        const char* link;
        fs::path leads;
        fs::path data;
    } links[] = {
        {"trovelle", home / "docs", shared / "trovelle"},
        {"data", home, shared / "data/trovelle"},
    };
    for (const auto& link : links) {
        fs::create_symlink(link.leads, shared / link.link);
        ASSERT_EQ(lchown((shared / link.link).c_str(), 65534, 65534), 0);
        EXPECT_THAT(Refusal([&] { Device::SetDataFolder(link.data); }),
                    testing::HasSubstr("belongs to another user"))
            << link.data;
        EXPECT_FALSE(fs::exists(home / "trovelle"));
        EXPECT_EQ(std::distance(fs::recursive_directory_iterator(home), {}), 2);
        EXPECT_EQ(fs::status(home / "docs").permissions(), open);
        EXPECT_EQ(fs::status(home).permissions(), open);
    }

    // A link of the player's own to a folder of theirs is the player's choice, and is followed.
    fs::create_symlink(home / "games", shared / "mine");
    EXPECT_EQ(Refusal([&] { Device::SetDataFolder(shared / "mine/trovelle"); }), "");
    EXPECT_EQ(fs::status(home / "games/trovelle").permissions(), fs::perms::owner_all);
    Device::Reset();
}

TEST_F(Folder, NoCopyWritesWithoutTheLock) {
    const std::filesystem::path game = folder.Path() / "trovelle";
    const struct {
        int reason;
        std::string message;
    } refusals[] = {
        {EWOULDBLOCK, "The game is already running. Close the other copy and try again."},
        {ENOLCK, "The game cannot lock its saved game in " + game.string() +
                     " (No locks available), and without the lock a second copy could overwrite it. Keep the "
                     "game's data on a disk of this device and start the game again."},
        {EINVAL, "The game cannot lock its saved game in " + game.string() + " (Invalid argument)"},
    };
    for (const auto& refusal : refusals) {
        const LocksRefused refused(refusal.reason);
        EXPECT_THAT(Refusal([&] { Device::SetDataFolder(game); }), testing::StartsWith(refusal.message));
        EXPECT_TRUE(std::filesystem::is_empty(game));
    }
}

TEST_F(Folder, ASecondCopyOfTheRealGameWritesNothing) {
    const DataHome data;
    const std::filesystem::path game = data.home.Path() / "trovelle";
    std::filesystem::create_directories(game);
    const FolderLock first(game);
    EXPECT_EQ(Refusal([] { Device::UseSystem("trovelle"); }),
              "The game is already running. Close the other copy and try again.");
    EXPECT_TRUE(std::filesystem::is_empty(game));
}

} // namespace engine
